// The page the browser shows, built from a template with substitution tags;
// the HTTP answers: the header framed in front of the payload in the output
// buffer, the page itself and the keep-alive answer; and the page as a
// display, whose turn's reply is the answer to the request it holds.
#include "display.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "config.h"
#include "fault.h"
#include "input.h"
#include "startup.h"
#include "state.h"
#include "text.h"

int page_number = 0;  // the number of the page last served, which its requests carry (0: none yet)

namespace {

// The page template: plain lines are copied as they are (their own line
// feeds included), a line "=x" is replaced by the value of tag x, and "=="
// ends the page.
//
// The script talks to the program only by GET requests of
// "/<secret>/?page=<n>&status=...", n being the number the page was served
// with: "0xS" or "0xR" when the page loads (answered with the last turn's
// reply, if the game is under way), "0x<n>" as a keep-alive ping every
// timeLimit milliseconds, and "<turn>x<command>" for each command. An
// answer "g" tells a page that a newer page has taken the game over: it
// says so, sends no command more, and pings on only to learn when the game
// is gone, which it then says. The pings
// come from a dedicated worker where the browser offers one: browsers slow
// down or nearly stop the timers of a page in a background tab, but not
// those of its workers, so the game is not timed out while the player looks
// at another tab.
const char *const page[] = {
    "<!DOCTYPE html>\n",
    "<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n",
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n",
    "<link rel=\"icon\" href=\"data:,\">\n",
    "<title>",
    "=G",
    "</title>\n",
    "<script type=\"text/javascript\">\n",
    "=L",
    "=M",
    "=C",
    "=K",
    "var state = \"S\", turn = 0, lastType = \"t\", started = false;\n",
    "var hist = [], hpos = 0, timer = null, pinger = null, pings = 0, chunkNo = 0;\n",
    // The commands typed and not yet sent; whether a request that brings a
    // reply is on its way; the replies that came before the game was shown;
    // the echo of the last command sent.
    "var typed = [], busy = false, held = [], shown = false, echoed = null;\n",
    // The handlers of the window's and the document's events do nothing until
    // the page is loaded: the window may be resized or scrolled, or a key
    // pressed, while the page's body is not there yet.
    "var ready = false;\n",
    "var gone = \"<h2>Server process not responding!</h2><p>Please close this window and restart.</p>\";\n",
    "var address = base + \"?page=\" + pageNo + \"&status=\";\n",
    "var another = \"<h2>This game goes on in another window.</h2><p>You may close this one.</p>\";\n",
    // Where the commands typed and not yet sent are kept while the window
    // loads the page again (the address holds the run's secret, so a page
    // of another run never takes them).
    "var keptTyped = \"zendry-typed \" + base, leaving = false;\n",
    "function el(id) { return document.getElementById(id); }\n",
    "function request() {\n",
    "  if (window.XMLHttpRequest) return new XMLHttpRequest();\n",
    "  var names = [\"Msxml2.XMLHTTP\", \"Microsoft.XMLHTTP\"];\n",
    "  for (var i = 0; i < names.length; i++) {\n",
    "    try { return new ActiveXObject(names[i]); } catch (e) {}\n",
    "  }\n",
    "  return null;\n",
    "}\n",
    "function send(query, then) {\n",
    "  var r = request();\n",
    "  if (!r) {\n",
    "    closeGame(\"<h2>Sorry, your browser is not compatible with this game!</h2><br>\");\n",
    "    return;\n",
    "  }\n",
    "  r.onreadystatechange = function () { if (r.readyState == 4) (then || answer)(r.status, r.responseText); };\n",
    "  r.open(\"GET\", address + encodeURIComponent(query), true);\n",
    "  r.send(null);\n",
    "}\n",
    // A request that brings a reply (the page's report as it loads, or a
    // command) is on its way alone: once its answer is shown, the next command
    // typed goes.
    "function sendTurn(query) {\n",
    "  busy = true;\n",
    "  send(query, function (status, text) {\n",
    "    busy = false;\n",
    "    answer(status, text);\n",
    "    sendNext();\n",
    "  });\n",
    "}\n",
    // The next command typed, once the reply before it is shown: it is echoed
    // where that reply's prompt stands, so that each command is played in the
    // order typed and shown above its own reply, however fast they come.
    "function sendNext() {\n",
    "  if (busy || leaving || held.length > 0 || typed.length == 0 || state == \"X\") return;\n",
    "  var command = typed.shift();\n",
    "  var w = el(\"waiting\");\n",
    "  if (w && w.firstChild) w.removeChild(w.firstChild);\n",
    "  stopTimer();\n",
    "  turn++;\n",
    "  echo(command);\n",
    "  sendTurn(turn + \"x\" + command);\n",
    "}\n",
    // A command typed is shown at once below the last reply, as waiting, until
    // it is sent (echoed where its reply's prompt stands).
    "function showWaiting(command) {\n",
    "  var w = el(\"waiting\"), d = document.createElement(\"div\");\n",
    "  if (!w) return;\n",
    "  d.className = \"query waiting\";\n",
    "  d.innerHTML = \"? \" + escapeHtml(command) + \" <i>(waiting)</i>\";\n",
    "  w.appendChild(d);\n",
    "}\n",
    // The worker's own timer and requests; it reports each answer back.
    "var pingerCode = \"var t = null, n = 0;\" +\n",
    "  \"function ping(url) { n++; var r = new XMLHttpRequest();\" +\n",
    "  \" r.onreadystatechange = function () { if (r.readyState == 4) postMessage([r.status, r.responseText]); };\" +\n",
    "  \" r.open('GET', url + n, true); r.send(null); }\" +\n",
    "  \"onmessage = function (e) { if (t) clearInterval(t); t = null;\" +\n",
    "  \" if (e.data.limit > 0) { var url = e.data.url;\" +\n",
    "  \" t = setInterval(function () { ping(url); }, e.data.limit); } };\";\n",
    "function startTimer() {\n",
    "  stopTimer();\n",
    "  if (state == \"X\") return;\n",
    "  if (pinger === null) {\n",
    "    pinger = false;\n",
    "    try {\n",
    "      var code = new Blob([pingerCode], {type: \"text/javascript\"});\n",
    "      pinger = new Worker(URL.createObjectURL(code));\n",
    "      pinger.onmessage = function (e) { answer(e.data[0], e.data[1]); };\n",
    "    } catch (e) { pinger = false; }\n",
    "  }\n",
    "  if (pinger) pinger.postMessage({limit: timeLimit,\n",
    "      url: location.protocol + \"//\" + location.host + address + \"0x\"});\n",
    "  else timer = setInterval(function () { pings++; send(\"0x\" + pings); }, timeLimit);\n",
    "}\n",
    "function stopTimer() {\n",
    "  if (pinger) pinger.postMessage({limit: 0});\n",
    "  if (timer) { clearInterval(timer); timer = null; }\n",
    "}\n",
    "function chunks() { return document.getElementsByName(\"chunk\"); }\n",
    "function scrollDown() { el(\"conbot\").scrollIntoView(false); atEnd = true; }\n",
    // Whether the end of the game (the command field) is in sight is noted
    // as the view scrolls, but not for a scroll of the window's new size not
    // yet handled: a window made narrower or lower scrolls to the end again
    // when the end was in sight, and a view read back in the history stays.
    "var atEnd = true, seenWidth = 0, seenHeight = 0;\n",
    "function scrolled() {\n",
    "  if (!ready) return;\n",
    "  if (window.innerWidth != seenWidth || window.innerHeight != seenHeight) return;\n",
    "  atEnd = el(\"conbot\").getBoundingClientRect().top <= window.innerHeight + 2;\n",
    "}\n",
    "function resized() {\n",
    "  if (!ready) return;\n",
    "  seenWidth = window.innerWidth;\n",
    "  seenHeight = window.innerHeight;\n",
    "  if (atEnd && el(\"gameview\").style.display != \"none\") scrollDown();\n",
    "}\n",
    // A reply is added to the transcript only while the game is shown: a
    // screen reader reads out what is added to a transcript it can see, so one
    // that comes before (the opening) waits until the game is shown.
    "function addChunk(html) {\n",
    "  if (!shown) { held.push(html); return; }\n",
    "  var d = document.createElement(\"div\");\n",
    "  d.id = \"chunk\" + (++chunkNo);\n",
    "  d.setAttribute(\"name\", \"chunk\");\n",
    "  d.innerHTML = html;\n",
    "  el(\"conreg\").appendChild(d);\n",
    "  var c = chunks();\n",
    "  while (c.length > moveLimit) {\n",
    "    c[0].parentNode.removeChild(c[0]);\n",
    "    if (hist.length > 0) { hist.shift(); if (hpos > 0) hpos--; }\n",
    "  }\n",
    "  showReply(d);\n",
    "}\n",
    // A reply that fits in the window below its command is shown with the view
    // at the command field; a taller one from its start (its command at the top
    // of the window), the rest of it below.
    "function showReply(d) {\n",
    "  var from = echoed && document.body.contains(echoed) ? echoed : d;\n",
    "  var top = from.getBoundingClientRect().top;\n",
    "  if (el(\"conbot\").getBoundingClientRect().bottom - top <= window.innerHeight) { scrollDown(); return; }\n",
    "  window.scrollBy(0, top);\n",
    "  atEnd = false;\n",
    "}\n",
    "function showHeld() {\n",
    "  shown = true;\n",
    "  var h = held;\n",
    "  held = [];\n",
    "  for (var i = 0; i < h.length; i++) addChunk(h[i]);\n",
    "}\n",
    "function focusField() {\n",
    "  var f = el(\"command\");\n",
    "  if (!f) return;\n",
    "  try { f.focus({preventScroll: true}); } catch (x) { f.focus(); }\n",
    "}\n",
    // The game is over in this window: what it last said is shown, then the
    // commands typed that were never sent, as not played, then html (which
    // takes the place of what an earlier close said); the view ends with html
    // unless it stays at the start of a last reply too tall for the window
    // (keep).
    "function closeGame(html, keep) {\n",
    "  stopTimer();\n",
    "  state = \"X\";\n",
    "  typed = [];\n",
    "  var f = el(\"comform\");\n",
    "  if (f) f.parentNode.removeChild(f);\n",
    "  el(\"startit\").style.display = \"none\";\n",
    "  el(\"gameview\").style.display = \"block\";\n",
    "  showHeld();\n",
    "  var y = window.pageYOffset, fits = atEnd, w = el(\"waiting\");\n",
    "  while (w && w.firstChild) {\n",
    "    var c = w.firstChild;\n",
    "    c.className = \"query\";\n",
    "    c.getElementsByTagName(\"i\")[0].innerHTML = \"(not played)\";\n",
    "    el(\"conreg\").appendChild(c);\n",
    "  }\n",
    "  var d = el(\"closing\");\n",
    "  if (!d) {\n",
    "    d = document.createElement(\"div\");\n",
    "    d.id = \"closing\";\n",
    "  }\n",
    "  d.innerHTML = html;\n",
    "  el(\"conreg\").appendChild(d);\n",
    "  if (keep && !fits) window.scrollTo(0, y);\n",
    "  else scrollDown();\n",
    "}\n",
    "function finish() {\n",
    "  closeGame(\"<p><input type='button' class='query' id='closeit' value='",
    "=b",
    "' onclick='window.close()'></p><p>",
    "=p",
    "</p>\", true);\n",
    "}\n",
    // Whichever way the program is found gone (a request refused or cut off,
    // an empty answer), the player is told what to do; so is a window whose
    // game went on in another (state "G"), once the game is gone.
    "function answer(status, text) {\n",
    "  if (state == \"X\") return;\n",
    "  if (state == \"G\") {\n",
    "    if (status != 200 || text.length == 0) closeGame(gone);\n",
    "    return;\n",
    "  }\n",
    "  if (status != 200) {\n",
    "    closeGame(gone);\n",
    "    return;\n",
    "  }\n",
    "  if (text.length == 0) {\n",
    "    if (state == \"R\") closeGame(gone);\n",
    "    return;\n",
    "  }\n",
    "  var type = text.charAt(0);\n",
    "  if (type == \"k\") return;\n",
    "  if (type == \"g\") {\n",
    "    closeGame(another);\n",
    "    state = \"G\";\n",
    "    startTimer();\n",
    "    return;\n",
    "  }\n",
    "  lastType = type;\n",
    "  addChunk(text.substring(1));\n",
    "  if (type == \"f\") { finish(); return; }\n",
    "  if (started) focusField();\n",
    "  if (typed.length == 0) startTimer();\n",
    "}\n",
    "function escapeHtml(s) {\n",
    "  return s.replace(/&/g, \"&amp;\").replace(/</g, \"&lt;\").replace(/>/g, \"&gt;\").replace(/\"/g, \"&quot;\");\n",
    "}\n",
    // The prompt anchor of the last answer becomes the echo of the command.
    "function echo(command) {\n",
    "  var all = document.querySelectorAll(\"[id=prompt]\"), p = all[all.length - 1];\n",
    "  echoed = null;\n",
    "  if (!p) return;\n",
    "  var t = lastType, s = document.createElement(\"span\");\n",
    "  var text = (t == \"q\" || t == \"m\" || t == \"r\" || t == \"s\") ? p.innerHTML : (t == \"c\" ? \"<br>?\" : \"?\");\n",
    "  s.className = \"query\";\n",
    "  s.innerHTML = text + \" \" + escapeHtml(command) + (t == \"t\" ? \"<br>&nbsp;<br>\" : \"\");\n",
    "  p.parentNode.replaceChild(s, p);\n",
    "  echoed = s;\n",
    "}\n",
    // A command typed goes at once, or after the replies still to come.
    "function doit(x) {\n",
    "  if (state == \"X\") return false;\n",
    "  var f = el(\"command\"), command = f.value;\n",
    "  hist.push(command);\n",
    "  hpos = hist.length;\n",
    "  f.value = \"\";\n",
    "  typed.push(command);\n",
    "  showWaiting(command);\n",
    "  sendNext();\n",
    "  return false;\n",
    "}\n",
    "function key(e) {\n",
    "  e = e || window.event;\n",
    "  var c = e.keyCode || e.which, f = el(\"command\");\n",
    "  if (c == 38 || c == 63232) {\n",
    "    if (hpos > 0) { hpos--; f.value = hist[hpos]; }\n",
    "  } else if (c == 40 || c == 63233) {\n",
    "    if (hpos < hist.length) { hpos++; f.value = hpos < hist.length ? hist[hpos] : \"\"; }\n",
    "  } else return true;\n",
    "  if (e.preventDefault) e.preventDefault();\n",
    "  return false;\n",
    "}\n",
    // The game shown; the replies that came before are added once it is laid
    // out (after the next frame), when a screen reader knows the transcript.
    "function startit() {\n",
    "  started = true;\n",
    "  el(\"startit\").style.display = \"none\";\n",
    "  el(\"gameview\").style.display = \"block\";\n",
    "  var f = el(\"command\");\n",
    "  if (f) f.focus();\n",
    "  scrollDown();\n",
    "  var go = function () { if (!shown) { showHeld(); sendNext(); } };\n",
    "  if (window.requestAnimationFrame) requestAnimationFrame(function () { setTimeout(go, 0); });\n",
    "  setTimeout(go, 250);\n",
    "}\n",
    // Keys typed in the game, wherever the focus went (a click in the
    // transcript takes it away), go to the command box; a click that
    // selects no text gives the focus back to it without scrolling.
    "function typing(e) {\n",
    "  e = e || window.event;\n",
    "  var f = el(\"command\"), t = e.target || e.srcElement;\n",
    "  if (!ready || !started || state == \"X\" || !f || t == f || e.ctrlKey || e.metaKey || e.altKey) return true;\n",
    "  if (e.key && e.key.length == 1) f.focus();\n",
    "  return true;\n",
    "}\n",
    "function clicked(e) {\n",
    "  e = e || window.event;\n",
    "  var f = el(\"command\"), t = e.target || e.srcElement;\n",
    "  if (!ready || !started || state == \"X\" || !f || (t && t.tagName == \"INPUT\")) return true;\n",
    "  if (window.getSelection && !window.getSelection().isCollapsed) return true;\n",
    "  try { f.focus({preventScroll: true}); } catch (x) { f.focus(); }\n",
    "  return true;\n",
    "}\n",
    "document.onkeydown = typing;\n",
    "document.onmouseup = clicked;\n",
    "window.onscroll = scrolled;\n",
    "window.onresize = resized;\n",
    // Commands typed and not yet sent when the window loads the page again are
    // kept for the page that takes its place, which sends them in turn. None
    // is sent once the window is leaving the page: a request begun as the
    // page goes could be cut off before it reaches the game.
    "window.onbeforeunload = function () { leaving = true; };\n",
    "window.onpageshow = function (e) {\n",
    "  if (!e || !e.persisted) return;\n",
    "  leaving = false;\n",
    "  sendNext();\n",
    "};\n",
    "window.onpagehide = function (e) {\n",
    "  if ((e && e.persisted) || typed.length == 0 || state == \"X\" || state == \"G\") return;\n",
    "  try { sessionStorage.setItem(keptTyped, JSON.stringify(typed)); } catch (x) {}\n",
    "};\n",
    "function takeKept() {\n",
    "  var kept = [];\n",
    "  try {\n",
    "    kept = JSON.parse(sessionStorage.getItem(keptTyped) || \"[]\");\n",
    "    sessionStorage.removeItem(keptTyped);\n",
    "  } catch (x) {}\n",
    "  for (var i = 0; kept && i < kept.length; i++) {\n",
    "    if (typeof kept[i] != \"string\") continue;\n",
    "    typed.push(kept[i]);\n",
    "    showWaiting(kept[i]);\n",
    "  }\n",
    "}\n",
    // The start button takes the focus, so that Enter starts the game.
    "window.onload = function () {\n",
    "  ready = true;\n",
    "  seenWidth = window.innerWidth;\n",
    "  seenHeight = window.innerHeight;\n",
    "  takeKept();\n",
    "  el(\"start\").focus();\n",
    "  if (chunks().length > 0) state = \"R\";\n",
    "  sendTurn(\"0x\" + state);\n",
    "  startTimer();\n",
    "  if (state != \"X\") state = \"R\";\n",
    "};\n",
    "</script>\n",
    "<style type=\"text/css\">\n",
    "html,body{height:100%;margin:0}\n",
    "*.query{color:",
    "=Q",
    "}\n*.debug{color:",
    "=D",
    "}\n*.red{color:red}\ntd.view{width:",
    "=W",
    "px;vertical-align:top;line-height:1.4}\n*,input{color:",
    "=F",
    "}\ninput{max-width:",
    "=T",
    "px;}\ntd,input{background-color:",
    "=B",
    "}\ninput.command{border: ",
    "=X",
    "px inset #666666}\n",
    "h1{margin-top:0.2em}\n",
    "div.waiting{opacity:0.6}\n",
    // A long unbroken word wraps inside the column; a window narrower than
    // the column gets a column as wide as the window.
    "td.view{overflow-wrap:anywhere;word-break:break-word}\n",
    "@media (max-width:calc(",
    "=W",
    "px + 40px)){table{width:100%}td.view{width:auto}\n",
    "#comform{display:flex;align-items:center}input.command{flex:1 1 auto;min-width:0;width:0}}\n",
    "</style>\n",
    "</head>\n",
    "<body style=\"background-color:",
    "=S",
    ";color:",
    "=F",
    "\">\n",
    "<table style='margin:auto' border=1 height=100% cellpadding=16><tr><td class=\"view\">\n",
    "<form id=\"inform\" action=\"javascript:doit(1)\" onsubmit=\"return doit(1)\" autocomplete=\"off\">\n",
    "<div id=\"startit\">\n<h1>",
    "=w",
    "</h1>\n<h3>",
    "=V",
    "</h3>\n",
    "=i",
    "\n<p><input type=\"button\" class=\"query\" id=\"start\" value=\"",
    "=G",
    "\" onclick=\"startit()\"></p>\n",
    "=c",
    "\n</div>\n",
    "<div id=\"gameview\" style=\"display:none\">\n",
    // The output region is a log whose new replies a screen reader reads
    // out when the reader is free.
    "<div id=\"conreg\" role=\"log\" aria-live=\"polite\" aria-label=\"Game transcript\"></div>\n",
    // The commands typed that wait for the replies before them.
    "<div id=\"waiting\" aria-live=\"polite\" aria-label=\"Commands waiting\"></div>\n",
    "<div id=\"comform\"><span class=\"query\">?&nbsp;</span>",
    "<input class=\"command\" id=\"command\" aria-label=\"Command\" size=\"",
    "=I",
    "\" maxlength=\"160\" type=\"text\" onkeydown=\"return key(event)\">",
    "=R",
    "</div>\n",
    "</div>\n",
    "<div id=\"conbot\"></div>\n",
    "</form>\n",
    "</td></tr></table>\n",
    "</body>\n</html>\n",
    "==",
};

// Tags whose value is a configuration slot as it stands, and tags whose
// value is a database text.
struct slot_tag {
    char tag;
    int slot;
};
const slot_tag slot_tags[] = {
    {'Q', CONF_PROMPT}, {'D', CONF_DEBUG},      {'W', CONF_WIDTH},
    {'F', CONF_TEXT},   {'B', CONF_BACKGROUND}, {'S', CONF_SURROUND},
};
struct text_tag {
    char tag;
    int refno;
};
const text_tag text_tags[] = {
    {'b', 3560}, {'p', 3562}, {'w', 3538}, {'i', 3540}, {'c', 3544},
};

const char *slot(int k) { return conf[k] ? conf[k] : ""; }

// A configuration value as it goes into the page: the marks that could end
// an attribute, a style sheet or the markup around it are written as
// character references.
void oescaped(const char *s) {
    for (; *s; s++) {
        switch (*s) {
        case '&': oputs("&amp;"); break;
        case '<': oputs("&lt;"); break;
        case '>': oputs("&gt;"); break;
        case '"': oputs("&quot;"); break;
        case '\'': oputs("&#39;"); break;
        default: oputc(*s);
        }
    }
}

// The last turn's reply, as sent: shown again to a page that reports in
// during play (a reload, or another window that takes the game over).
std::string last_reply;

// Frames the payload at buf + http_offset and sends it on the held
// request, then closes it.
void frame_and_send(char *buf) {
    if (wsock < 0) return;  // no request is waiting for an answer
    char *start = make_header(buf);
    char *end = buf + http_offset;
    end += strlen(end);
    send_all(wsock, start, size_t(end - start));
    close(wsock);
    wsock = -1;
}

void send_small(char type) {
    static char small[256];
    if (http_offset + 2 > int(sizeof small)) return;
    small[http_offset] = type;
    small[http_offset + 1] = 0;
    frame_and_send(small);
}

void oprintf(const char *fmt, int n) {
    char num[64];
    snprintf(num, sizeof num, fmt, n);
    oputs(num);
}

}  // namespace

void send_all(int sock, const char *data, size_t len) {
    while (len > 0) {
        size_t piece = len < 1024 ? len : 1024;
        ssize_t n = send(sock, data, piece, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += n;
        len -= size_t(n);
    }
}

void ostr(int refno) {
    int p = textadr[refno];
    if (p <= 0) return;  // a text not written
    for (; p < text_size; p++) {
        int c = get_char(p);
        if (c == 0) break;
        oputc(c == '\n' ? ' ' : c);
    }
}

void send_page() {
    page_number++;
    int width = atoi(slot(CONF_WIDTH));
    int button = slot(CONF_BUTTON)[0] == 'Y';
    oputs("");  // the output buffer exists from here on
    optr = obuf + http_offset;
    *optr = 0;
    for (const char *const *line = page;; line++) {
        const char *s = *line;
        if (s[0] != '=') {
            oputs(s);
            continue;
        }
        char tag = s[1];
        if (tag == '=') break;
        bool done = false;
        for (const slot_tag &t : slot_tags)
            if (t.tag == tag) oescaped(slot(t.slot)), done = true;
        for (const text_tag &t : text_tags)
            if (t.tag == tag) ostr(t.refno), done = true;
        if (done) continue;
        switch (tag) {
        case 'G':
            ostr(3542);
            oputc(' ');
            oputs(GAME_TITLE);
            break;
        case 'L':
            oprintf("var timeLimit = %d;\n", atoi(slot(CONF_KEEPALIVE)) * 1000);
            break;
        case 'M':
            oprintf("var moveLimit = %d;\n", atoi(slot(CONF_HISTORY)));
            break;
        case 'C':
            oprintf("var compact = %d;\n", compress != 0);
            break;
        case 'K':
            oputs("var base = \"/");
            oputs(page_secret);
            oprintf("/\", pageNo = %d;\n", page_number);
            break;
        case 'T':
            oprintf("%d", width - 20);
            break;
        case 'X':
            oputs(slot(CONF_BORDER)[0] == 'Y' ? "1" : "0");
            break;
        case 'V': {
            // "Zendry - ", the text, then the stamp's version and date.
            oputs(GAME_TITLE);
            oputs(" - ");
            ostr(3534);
            oputc(' ');
            const char *rest = strchr(VERSION_STAMP, ' ');
            oputs(rest ? rest + 1 : VERSION_STAMP);
            break;
        }
        case 'I':
            oprintf("%d", button ? width / 10 - 6 : width / 10);
            break;
        case 'R':
            if (button) {
                oputs("&nbsp;&nbsp;<input type=\"submit\" name=\"Submit\" value=\"");
                ostr(3536);
                oputs("\">");
            }
            break;
        default:
            end_on_fault(1, stderr, "Bad substitution tag in page.html: ='%c'!\n", tag);
        }
    }
    frame_and_send(obuf);
}

char *make_header(char *buf) {
    char *payload = buf + http_offset;
    char length[32];
    int digits = snprintf(length, sizeof length, "%zu", strlen(payload));
    char head[256];
    int n = snprintf(head, sizeof head,
                     "HTTP/1.0 200 OK\nHost: %s\nServer: Fablet/1.1\nCache-Control: no-store\n"
                     "Content-Type: text/html; charset=utf-8\nContent-Length: %s\n\n",
                     loopback_host, length);
    if (digits > 11 || n > http_offset) {
        end_on_fault(1, stderr, "*GLITCH* Response payload too large to frame!\n");
    }
    // Right-aligned: the header's last line feed is the byte before the
    // payload, which never moves.
    memcpy(payload - n, head, size_t(n));
    return payload - n;
}

void browser_write(char *buf) {
    if (wsock < 0) return;
    last_reply = buf + http_offset;
    frame_and_send(buf);
}

void send_null() { send_small('k'); }

void send_gone() { send_small('g'); }

void send_stale_page() {
    std::string body = std::string("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n") +
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" +
                       "<link rel=\"icon\" href=\"data:,\">\n<title>" + GAME_TITLE + "</title>\n</head>\n<body>\n" +
                       "<h2>This window's game has ended.</h2>\n" +
                       "<p>Please close this window: a game started again opens a window of its own.</p>\n" +
                       "</body>\n</html>\n";
    std::vector<char> buf(size_t(http_offset) + body.size() + 1);
    memcpy(buf.data() + http_offset, body.c_str(), body.size() + 1);
    frame_and_send(buf.data());
}

void send_last_reply() {
    if (last_reply.empty()) {
        send_null();
        return;
    }
    std::vector<char> buf(size_t(http_offset) + last_reply.size() + 1);
    memcpy(buf.data() + http_offset, last_reply.c_str(), last_reply.size() + 1);
    frame_and_send(buf.data());
}

// ---------------------------------------------------------------- the page as a display

namespace {

// Set while a command file is replayed: the replayed turns' replies build
// up into the one answer sent when the player is asked for a command.
bool reply_held = false;

void fit_page() {
    cps = 0;
    Margin = 0;
}

// The page's answers are HTML behind room for their header; the game's end
// does not wait for Enter (the page shows it and stays).
void open_page() {
    end_pause = 0;
    html_ok = 1;
    http_offset = 143;
    obuf_setup();
    invoke_browser(conf[CONF_BROWSER], atoi(conf[CONF_INVOKE] ? conf[CONF_INVOKE] : "0"));
}

// The letter in front of a turn's reply that tells the page what it is:
// the game's last ('f'), a question that waits for its answer on the same
// line ('q'), a reply laid out compact ('c'), or a plain turn ('t').
char reply_letter(const said &what) {
    return what.over ? 'f' : what.question ? 'q' : what.compact ? 'c' : 't';
}

// Only a held request can carry the answer.
void show_page(const said &what) {
    make_markup(what);
    obuf[http_offset] = reply_letter(what);
    if (prompt_line) {
        prompt_ptr = prompt_line;
        *prompt_ptr = 0;
    }
    if (wsock >= 0) browser_write(obuf);
}

void mark_transcript() { orl_skip = text_len; }

// A replayed turn's reply is not sent, but its words are fed to the
// recent-words tree as a reply would feed them, so that the replay gives
// the same answers as the run it replays.
void page_turn_ends() {
    if (com_file) {
        word_feed();
        reply_held = true;
        return;
    }
    reply_held = false;
    outbuf(0);
}

void read_page(char *buf, int size) {
    if (reply_held) {
        reply_held = false;
        outbuf(0);
    }
    browser_read(buf, size, browser_timeout);
}

int no_pager(const char *) { return 0; }

void no_pager_reset() {}

bool request_waits() { return wsock >= 0; }

}  // namespace

const display page_display = {
    .lines = false,
    .fit = fit_page,
    .open = open_page,
    .show = show_page,
    .transcript_starts = mark_transcript,
    .turn_ends = page_turn_ends,
    .replay_begins = print_prompt,
    .replayed = print_replayed,
    .read_command = read_page,
    .line_shown = no_pager,
    .pager_reset = no_pager_reset,
    .request_held = request_waits,
};
