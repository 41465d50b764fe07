// The browser channel's server side: the requests the listener accepts or
// refuses (the run's secret first), the pages that take the game over, the
// framing of answers, the page's substitution tags, the port
// fallback and the time-outs. Requests come from real loopback sockets.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "config.h"
#include "display.h"
#include "fault.h"
#include "input.h"
#include "startup.h"
#include "state.h"
#include "text.h"

// Another program may take a port between the listener's bind and its
// listen: one that bound the same port sharing it (SO_REUSEADDR) and starts
// to listen there first. The tests make that race certain: this listen()
// stands in for the system's, and while ports_to_take is above 0 another
// socket takes the port of each listen just before the listener's own call.
int ports_to_take = 0;
std::vector<int> taken_ports;
extern "C" int listen(int fd, int backlog) {
    if (ports_to_take > 0) {
        ports_to_take--;
        sockaddr_in a = {};
        socklen_t n = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n);
        int other = socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(other, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && syscall(SYS_listen, other, 1) == 0)
            taken_ports.push_back(ntohs(a.sin_port));
    }
    return int(syscall(SYS_listen, fd, backlog));
}

namespace {

using clock_type = std::chrono::steady_clock;

// A socket that may bind a port whose old connections linger (TIME_WAIT),
// as the listener may.
int reusing_socket() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    return s;
}

// A run of count free ports, found by binding and letting go. It is sought
// below the range the system hands out for outgoing connections, where a
// busy machine's own traffic leaves no port taken, from a start drawn by
// process, so that tests running side by side rarely meet.
int free_port_run(int count) {
    static unsigned seed = unsigned(getpid()) * 2654435761u ^ unsigned(time(nullptr));
    for (int attempt = 0; attempt < 200; attempt++) {
        seed = seed * 1103515245u + 12345u;
        int base = 10000 + int((seed >> 8) % 20000u);
        bool ok = true;
        for (int k = 0; k < count && ok; k++) {
            int t = reusing_socket();
            sockaddr_in a = {};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(base + k));
            ok = bind(t, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
            close(t);
        }
        if (ok) return base;
    }
    return -1;
}

// A listening socket on a port, as another program would hold it.
int occupy(int p) {
    int s = reusing_socket();
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(p));
    if (bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(s, 1) != 0) {
        close(s);
        return -1;
    }
    return s;
}

int connect_to(int p) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(p));
    if (connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

void send_text(int s, const std::string &text) {
    ASSERT_EQ(send(s, text.data(), text.size(), MSG_NOSIGNAL), ssize_t(text.size()));
}

// Everything the peer sends until it closes, or until ms pass without data
// (a connection still held open reads as "<open>").
std::string read_all(int s, int ms = 3000) {
    std::string out;
    char buf[4096];
    for (;;) {
        pollfd p = {s, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return out + "<open>";
        ssize_t n = read(s, buf, sizeof buf);
        if (n <= 0) return out;
        out.append(buf, size_t(n));
    }
}

// The page as send_page serves it on a connection of its own (the
// connection is left closed: wsock is -1 after).
std::string page_served() {
    int sp[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sp) != 0) return "<no connection>";
    std::string page;
    std::thread reader([&] { page = read_all(sp[1]); });
    wsock = sp[0];
    send_page();
    reader.join();
    close(sp[1]);
    return page;
}

// A directory of its own, removed with what it holds: the game's, where
// the browser start writes the page's forwarding file, or a test's.
struct scratch_dir {
    std::string path;
    scratch_dir() {
        char name[] = "/tmp/http_testXXXXXX";
        path = mkdtemp(name) ? name : "/nonexistent";
    }
    ~scratch_dir() { std::filesystem::remove_all(path); }
    std::string forwarding_file() const { return path + "/_zendry-page.html"; }
    bool empty() const { return std::filesystem::is_empty(path); }
};

std::string text_of(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string body_of(const std::string &response) {
    size_t k = response.find("\n\n");
    return k == std::string::npos ? "<no body>" : response.substr(k + 2);
}

// The request with the run's secret put in front of its target's path, as
// the page sends it ("GET /?status=1xa" becomes "GET /<secret>/?status=1xa");
// a request with no target is left as it is.
std::string keyed(const std::string &request) {
    size_t at = request.find(' ');
    if (at == std::string::npos || at + 1 >= request.size() || request[at + 1] != '/') return request;
    return request.substr(0, at + 2) + page_secret + "/" + request.substr(at + 2);
}

void set_conf(int slot, const char *text) {
    free(conf[slot]);
    conf[slot] = text ? strdup(text) : nullptr;
}

// Runs fn in a child process; returns its exit status and what it wrote to
// the standard error.
struct outcome {
    int status;
    std::string err;
    double seconds;
};
// With `alongside`, that runs in a thread of the test's process while the
// child runs (the page, a pinger): the thread starts only once the child is
// forked, so that the child never inherits a lock (the allocator's, say)
// that the thread held at the fork.
template <class F, class G>
outcome in_child(F fn, G alongside) {
    int errp[2];
    EXPECT_EQ(pipe(errp), 0);
    auto start = clock_type::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(errp[1], 2);
        close(errp[0]);
        fn();
        _exit(0);
    }
    close(errp[1]);
    std::thread beside(alongside);
    std::string err = read_all(errp[0], 30000);
    close(errp[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    beside.join();
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1000 - WTERMSIG(st), err, secs};
}
template <class F>
outcome in_child(F fn) {
    return in_child(fn, [] {});
}

// What the page's end of a connection reads until marker has come (or
// the game has been quiet for 3 seconds).
std::string read_until(int sock, const std::string &marker) {
    std::string got;
    char buf[4096];
    for (pollfd p = {sock, POLLIN, 0}; got.find(marker) == std::string::npos && poll(&p, 1, 3000) > 0;) {
        const ssize_t n = read(sock, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, size_t(n));
    }
    return got;
}

// In a child process: the kernel as browser play left it after a turn's
// request was taken, the page's end of the connection held as sock, the
// autosave named as the game names it.
void play_in_browser(int sock) {
    kernel_reset();
    snprintf(truname, sizeof truname, "_%s", GAME_NAME);
    autoname = truname;
    mode = MODE_BROWSER;
    html_ok = 1;
    http_offset = 143;
    oblen = 4096;
    obuf = static_cast<char *>(malloc(size_t(oblen)));
    optr = obuf + http_offset;
    wsock = sock;
    browser_timeout = 10;
}

class Http : public ::testing::Test {
protected:
    std::vector<int> clients;

    void SetUp() override {
        ASSERT_EQ(set_title(), 0);
        http_offset = 143;
        compress = 0;
        port = free_port_run(3);
        ASSERT_GT(port, 0);
        set_up_listener();
        ASSERT_GE(lsock, 0);
    }
    void TearDown() override {
        for (int c : clients) close(c);
        if (wsock >= 0) close(wsock);
        wsock = -1;
        close(lsock);
        lsock = -1;
    }
    // Requests are sent with the secret, unless raw.
    int connect_and_send_to(int p, const std::string &request, bool raw = false) {
        int c = connect_to(p);
        const std::string r = raw ? request : keyed(request);
        if (c >= 0 && !r.empty()) send(c, r.data(), r.size(), MSG_NOSIGNAL);
        return c;
    }
    int connect_and_send(const std::string &request) { return connect_and_send_to(port, request); }
    int client(const std::string &request, bool raw = false) {
        int c = connect_to(port);
        EXPECT_GE(c, 0);
        if (!request.empty()) send_text(c, raw ? request : keyed(request));
        clients.push_back(c);
        return c;
    }
    std::string with_port(std::string s) {
        for (size_t k; (k = s.find("%PORT%")) != std::string::npos;) s.replace(k, 6, std::to_string(port));
        return s;
    }
    // Answer the held request with a small turn payload.
    void answer_turn(const char *payload) {
        std::vector<char> buf(size_t(http_offset) + strlen(payload) + 1);
        memcpy(buf.data() + http_offset, payload, strlen(payload) + 1);
        browser_write(buf.data());
    }
};

TEST(Framing, HeaderIsRightAlignedInFrontOfThePayload) {
    http_offset = 143;
    std::vector<char> buf(143 + 20000, 'x');
    memcpy(buf.data() + 143, "hello", 6);
    char *start = make_header(buf.data());
    EXPECT_EQ(start, buf.data() + 10);
    EXPECT_EQ(std::string(start),
              "HTTP/1.0 200 OK\nHost: 127.0.0.1\nServer: Fablet/1.1\nCache-Control: no-store\n"
              "Content-Type: text/html; charset=utf-8\nContent-Length: 5\n\nhello");

    std::string big(12345, 'y');
    memcpy(buf.data() + 143, big.c_str(), big.size() + 1);
    start = make_header(buf.data());
    EXPECT_EQ(start, buf.data() + 143 - (130 + 5 + 2));
    EXPECT_NE(std::string(start).find("Content-Length: 12345\n\nyyy"), std::string::npos);
    EXPECT_EQ(buf[143 - 1], '\n');
    EXPECT_EQ(buf[143 - 2], '\n');
}

TEST(Framing, KeepAliveAndLargeAnswersArriveWholeAndCloseTheSocket) {
    http_offset = 143;
    int sp[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sp), 0);
    wsock = sp[0];
    send_null();
    EXPECT_EQ(wsock, -1);
    std::string r = read_all(sp[1]);
    EXPECT_EQ(r.rfind("HTTP/1.0 200 OK\n", 0), 0u);
    EXPECT_NE(r.find("Content-Length: 1\n\nk"), std::string::npos);
    EXPECT_EQ(body_of(r), "k");
    close(sp[1]);

    // More than the socket buffer holds: sent over many partial writes.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sp), 0);
    std::string payload = "t";
    for (int k = 0; payload.size() < 600000; k++) payload += "line " + std::to_string(k) + "<br>";
    std::vector<char> buf(143 + payload.size() + 1);
    memcpy(buf.data() + 143, payload.c_str(), payload.size() + 1);
    std::string got;
    std::thread reader([&] { got = read_all(sp[1]); });
    wsock = sp[0];
    browser_write(buf.data());
    reader.join();
    EXPECT_EQ(body_of(got), payload);
    close(sp[1]);

    // A peer that has gone: no SIGPIPE, the socket is still let go.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sp), 0);
    close(sp[1]);
    wsock = sp[0];
    browser_write(buf.data());
    EXPECT_EQ(wsock, -1);

    // Nothing held: nothing sent, nothing written in front of the buffer.
    http_offset = 0;
    char small[8] = "tabc";
    browser_write(small);
    EXPECT_STREQ(small, "tabc");
    http_offset = 143;
}

TEST(Page, TagsAreFilledFromTheConfigurationAndTheTexts) {
    ASSERT_EQ(set_title(), 0);
    http_offset = 143;
    struct setting {
        const char *button, *border, *width;
        int compress;
    };
    const setting cases[] = {{"N", "N", "640", 1}, {"Y", "Y", "700", 0}};
    for (const setting &c : cases) {
        set_conf(CONF_BACKGROUND, "#aa0001");
        set_conf(CONF_TEXT, "#aa0002");
        set_conf(CONF_PROMPT, "#aa0003");
        set_conf(CONF_DEBUG, "#aa0004");
        set_conf(CONF_SURROUND, "#aa0005");
        set_conf(CONF_BUTTON, c.button);
        set_conf(CONF_BORDER, c.border);
        set_conf(CONF_WIDTH, c.width);
        set_conf(CONF_HISTORY, "55");
        set_conf(CONF_KEEPALIVE, "3");
        compress = c.compress;
        std::string page = page_served();
        EXPECT_EQ(wsock, -1);
        std::string body = body_of(page);
        size_t at = page.find("Content-Length: ");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(atol(page.c_str() + at + 16), long(body.size()));

        bool button = c.button[0] == 'Y';
        int width = atoi(c.width);
        std::vector<std::string> want = {
            "<meta charset=\"utf-8\">",
            "<title>Start fixture Zendry</title>",
            "var timeLimit = 3000;\n",
            "var moveLimit = 55;\n",
            std::string("var compact = ") + (c.compress ? "1" : "0") + ";\n",
            "*.query{color:#aa0003}",
            "*.debug{color:#aa0004}",
            "*.red{color:red}",
            "td.view{width:" + std::to_string(width) + "px",
            "*,input{color:#aa0002}",
            "input{max-width:" + std::to_string(width - 20) + "px;}",
            "td,input{background-color:#aa0001}",
            std::string("input.command{border: ") + (button ? "1" : "0") + "px inset #666666}",
            "<body style=\"background-color:#aa0005;color:#aa0002\">",
            "<table style='margin:auto' border=1 height=100% cellpadding=16>",
            "<form id=\"inform\" action=\"javascript:doit(1)\"",
            "<h1>Fixture heading</h1>",
            "<h3>Zendry - fixture release 4.17, 09 Jun 2031</h3>",
            "<p>Fixture introduction, on two lines.</p>",  // the text's line feed became a blank
            "value=\"Start fixture Zendry\" onclick=\"startit()\"",
            "<p>Fixture closing note.</p>",
            "size=\"" + std::to_string(button ? width / 10 - 6 : width / 10) + "\" maxlength=\"160\"",
            "value='Close fixture' onclick='window.close()'></p><p>Fixture has ended.</p>",
            "<div id=\"conbot\"></div>",
            "var base = \"/" + std::string(page_secret) + "/\", pageNo = " + std::to_string(page_number) + ";\n",
        };
        for (const std::string &w : want) EXPECT_NE(body.find(w), std::string::npos) << w;
        const std::string submit = "&nbsp;&nbsp;<input type=\"submit\" name=\"Submit\" value=\"Go fixture\">";
        EXPECT_EQ(body.find(submit) != std::string::npos, button);
        EXPECT_EQ(body.find("\n="), std::string::npos);  // no tag line left unfilled
        EXPECT_EQ(body.rfind("</html>\n"), body.size() - 8);
    }
}

// A value that reached a slot unchecked cannot leave the style sheet or an
// attribute: its marks go into the page as character references.
TEST(Page, ConfigurationValuesAreEscaped) {
    ASSERT_EQ(set_title(), 0);
    http_offset = 143;
    const char *evil = "red;}</style><script>alert(1)</script><style>\"'&";
    for (int k : {CONF_BACKGROUND, CONF_TEXT, CONF_PROMPT, CONF_DEBUG, CONF_SURROUND}) set_conf(k, evil);
    set_conf(CONF_WIDTH, "700");
    std::string body = body_of(page_served());
    EXPECT_EQ(body.find("<script>alert"), std::string::npos);
    EXPECT_EQ(body.find("</style>"), body.rfind("</style>"));  // the page's own only
    const std::string escaped = "red;}&lt;/style&gt;&lt;script&gt;alert(1)&lt;/script&gt;&lt;style&gt;&quot;&#39;&amp;";
    EXPECT_NE(body.find("*,input{color:" + escaped + "}"), std::string::npos);
    EXPECT_NE(body.find("<body style=\"background-color:" + escaped + ";color:" + escaped + "\">"), std::string::npos);
}

// What the listener does with one request: returns it, answers it and
// waits on, or drops it unanswered and waits on.
enum class fate { returned, ping, reply, not_found, page, dropped };

// The headers a browser sends with a window's navigation from a site.
std::string navigation(const char *site, const char *dest) {
    return std::string("Sec-Fetch-Site: ") + site + "\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: " + dest + "\r\n";
}

struct row {
    const char *name;
    std::string request;  // %PORT% stands for the listener's port
    fate what;
    int result;             // for a returned request
    const char *line;       // what the buffer holds then
};

TEST_F(Http, RequestsAreParsedFromTheTargetAndHeaders) {
    const std::string end = " HTTP/1.1\r\nHost: 127.0.0.1:%PORT%\r\nUser-Agent: Mozilla/5.0\r\n\r\n";
    const row rows[] = {
        {"command with escapes", "GET /?status=12xwhere%3F%20now" + end, fate::returned, 'N', "where? now\n"},
        {"lower-case escapes", "GET /?status=3xa%2ab%2Fc" + end, fate::returned, 'N', "a*b/c\n"},
        {"control bytes", "GET /?status=4xab%00c%1Fd%0Ae%17f%7Fg%09h" + end, fate::returned, 'N',
         "ab c d e f g h\n"},
        {"bad and cut escapes", "GET /?status=5x100%zz%4" + end, fate::returned, 'N', "100%zz\n"},
        {"utf-8 kept", "GET /?status=6x%C3%A9t%C3%A9" + end, fate::returned, 'N', "\xC3\xA9t\xC3\xA9\n"},
        {"other parameters", "GET /?x=1&status=7xgo%20on&y=2" + end, fate::returned, 'N', "go on\n"},
        {"favicon in the query", "GET /?status=8xfavicon" + end, fate::returned, 'N', "favicon\n"},
        {"IE 5.0 elsewhere", "GET /?status=9xlook HTTP/1.0\r\nX-Note: MSIE 5.0\r\n\r\n", fate::returned, 'N',
         "look\n"},
        {"bare line feeds", "GET /?status=10xlf HTTP/1.0\n\n", fate::returned, 'N', "lf\n"},
        {"line feed, return, line feed", "GET /?status=11xcr HTTP/1.0\n\r\n", fate::returned, 'N', "cr\n"},
        {"own origin", "GET /?status=12xmine HTTP/1.1\r\nOrigin: http://127.0.0.1:%PORT%\r\n\r\n",
         fate::returned, 'N', "mine\n"},
        {"own referer",
         "GET /?status=13xmine HTTP/1.1\r\nReferer: http://127.0.0.1:%PORT%/1234/\r\n"
         "Sec-Fetch-Site: same-origin\r\n\r\n",
         fate::returned, 'N', "mine\n"},
        {"page opened as localhost",
         "GET /?status=14xmine HTTP/1.1\r\nHost: localhost:%PORT%\r\nReferer: http://localhost:%PORT%/1234/\r\n"
         "Sec-Fetch-Site: same-origin\r\n\r\n",
         fate::returned, 'N', "mine\n"},
        // A page loaded again during play reports in and is shown the last
        // turn's reply again; no line reaches the game.
        {"ready report in play", "GET /?status=0xS" + end, fate::reply, 0, nullptr},
        {"restored report in play", "GET /?status=0xR" + end, fate::reply, 0, nullptr},
        {"ping", "GET /?status=0x7" + end, fate::ping, 0, nullptr},
        {"ping without a counter", "GET /?status=0x" + end, fate::ping, 0, nullptr},
        {"favicon", "GET /favicon.ico" + end, fate::not_found, 0, nullptr},
        {"page reload", "GET /1234/" + end, fate::page, 0, nullptr},
        {"status= in the path", "GET /status=5xlook" + end, fate::page, 0, nullptr},
        {"status= in a header", "GET / HTTP/1.1\r\nX-Note: /?status=5xlook\r\n\r\n", fate::page, 0, nullptr},
        {"not a GET", "POST /?status=1xquit" + end, fate::dropped, 0, nullptr},
        {"GET-like method", "GETS /?status=1xquit" + end, fate::dropped, 0, nullptr},
        {"no target", "GET\r\n\r\n", fate::dropped, 0, nullptr},
        {"empty lines only", "\r\n\r\n", fate::dropped, 0, nullptr},
        {"foreign origin", "GET /?status=1xquit HTTP/1.1\r\nOrigin: http://example.com\r\n\r\n", fate::dropped,
         0, nullptr},
        {"opaque origin", "GET /?status=1xquit HTTP/1.1\r\nOrigin: null\r\n\r\n", fate::dropped, 0, nullptr},
        {"foreign referer", "GET /?status=1xquit HTTP/1.1\r\nreferer: http://example.com/a\r\n\r\n",
         fate::dropped, 0, nullptr},
        {"referer of another port", "GET /?status=1xquit HTTP/1.1\r\nReferer: http://127.0.0.1:%PORT%0/\r\n\r\n",
         fate::dropped, 0, nullptr},
        {"another host", "GET /?status=1xquit HTTP/1.1\r\nHost: example.com:%PORT%\r\n\r\n", fate::dropped, 0,
         nullptr},
        {"cross-site fetch", "GET /?status=1xquit HTTP/1.1\r\nSec-Fetch-Site: cross-site\r\n\r\n",
         fate::dropped, 0, nullptr},
        {"same-site fetch", "GET /?status=1xquit HTTP/1.1\r\nSec-Fetch-Site: same-site\r\n\r\n", fate::dropped,
         0, nullptr},
        // The page itself opened in a window from no site of its own (the
        // forwarding file the browser is started on), or reloaded there, is
        // served; nothing else another site asks for, even in a window.
        {"page opened from a file", "GET / HTTP/1.1\r\n" + navigation("cross-site", "document") + "\r\n",
         fate::page, 0, nullptr},
        {"command navigated to from another site",
         "GET /?status=1xquit HTTP/1.1\r\n" + navigation("cross-site", "document") + "\r\n", fate::dropped, 0,
         nullptr},
        {"page in another site's frame", "GET / HTTP/1.1\r\n" + navigation("cross-site", "iframe") + "\r\n",
         fate::dropped, 0, nullptr},
        {"page fetched by another site",
         "GET / HTTP/1.1\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: document\r\n\r\n",
         fate::dropped, 0, nullptr},
        {"page opened from a page that names itself",
         "GET / HTTP/1.1\r\n" + navigation("cross-site", "document") + "Referer: http://example.com/\r\n\r\n",
         fate::dropped, 0, nullptr},
        // A head over 4095 bytes (the cookies of other local services) is
        // read whole and handled; its headers are still checked.
        {"long head", "GET /?status=15xlook HTTP/1.1\r\nCookie: " + std::string(6000, 'a') + "\r\nHost: 127.0.0.1:%PORT%\r\n\r\n",
         fate::returned, 'N', "look\n"},
        {"long head, foreign at its end",
         "GET /?status=1xquit HTTP/1.1\r\nCookie: " + std::string(6000, 'a') + "\r\nSec-Fetch-Site: cross-site\r\n\r\n",
         fate::dropped, 0, nullptr},
        {"long head, cut origin",
         "GET /?status=1xquit HTTP/1.1\r\nOrigin: http://127.0.0.1:%PORT%" + std::string(5000, '0') + "\r\n\r\n",
         fate::dropped, 0, nullptr},
        {"request line over 4095 bytes", "GET /?status=1x" + std::string(5000, 'a') + end, fate::dropped, 0, nullptr},
        // Another page's request is dropped even when it claims to be from
        // a browser this setup does not work with.
        {"foreign IE 5.0",
         "GET /?status=1xquit HTTP/1.1\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.0)\r\n"
         "Origin: http://example.com\r\n\r\n",
         fate::dropped, 0, nullptr},
    };
    set_conf(CONF_WIDTH, "700");
    set_conf(CONF_BUTTON, "Y");
    std::string last_reply;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        int a = client(with_port(r.request));
        int b = -1;
        if (r.what != fate::returned) b = client(with_port("GET /?status=99xnext" + end));
        char buf[4096];
        memset(buf, '#', sizeof buf);
        int got = browser_read(buf, int(sizeof buf), 5);
        if (r.what == fate::returned) {
            EXPECT_EQ(got, r.result);
            EXPECT_STREQ(buf, r.line);
            last_reply = "tanswer " + std::string(r.name);
            answer_turn(last_reply.c_str());
            EXPECT_EQ(body_of(read_all(a)), last_reply);
            continue;
        }
        EXPECT_EQ(got, 'N');
        EXPECT_STREQ(buf, "next\n");
        std::string seen = read_all(a);
        switch (r.what) {
        case fate::ping:
            EXPECT_EQ(body_of(seen), "k");
            break;
        case fate::reply:
            EXPECT_EQ(body_of(seen), last_reply);
            break;
        case fate::not_found:
            EXPECT_EQ(seen, "HTTP/1.0 404 Not found\nContent-Length: 0\n\n");
            break;
        case fate::page:
            EXPECT_NE(body_of(seen).find("<title>Start fixture Zendry</title>"), std::string::npos);
            break;
        default:
            EXPECT_EQ(seen, "");  // closed unanswered
        }
        last_reply = "tnext " + std::string(r.name);
        answer_turn(last_reply.c_str());
        EXPECT_EQ(body_of(read_all(b)), last_reply);
    }
}

TEST_F(Http, TheBufferSizeBoundsTheCopy) {
    client("GET /?status=1xabcdefghij HTTP/1.0\r\n\r\n");
    char buf[8];
    EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
    EXPECT_STREQ(buf, "abcdef\n");
}

// The page requested from its forwarding file comes as a navigation from
// no site of its own.
TEST_F(Http, AtStartUpPageRequestsAndReportsAreReturned) {
    const struct {
        const char *target;
        std::string headers;
        int result;
    } cases[] = {{"/1234/", "", 'N'},
                 {"/", navigation("cross-site", "document"), 'N'},
                 {"/?status=0xR", "", 'R'},
                 {"/?status=0xS", "", 'S'}};
    for (const auto &c : cases) {
        int a = client(std::string("GET ") + c.target + " HTTP/1.1\r\n" + c.headers + "\r\n");
        EXPECT_EQ(browser_read(nullptr, 0, 5), c.result) << c.target;
        EXPECT_GE(wsock, 0);  // held for the answer
        answer_turn("tanswer");
        EXPECT_EQ(body_of(read_all(a)), "tanswer");
    }
}

// A request that stalls half-way, or whose sender has gone, holds up
// nothing; it is closed once it has had REQUEST_MS to arrive whole.
TEST_F(Http, StalledAndAbandonedRequestsAreDroppedWithoutFreezing) {
    int half = client("GET /?status=1xlo");
    int gone = client("GET /?status=2xlo");
    shutdown(gone, SHUT_WR);
    int whole = client("GET /?status=3xlook HTTP/1.0\r\n\r\n");
    char buf[64];
    auto start = clock_type::now();
    EXPECT_EQ(browser_read(buf, int(sizeof buf), 30), 'N');
    EXPECT_LT(std::chrono::duration<double>(clock_type::now() - start).count(), 0.5);
    EXPECT_STREQ(buf, "look\n");
    answer_turn("tok");
    EXPECT_EQ(body_of(read_all(whole)), "tok");

    std::thread later([this] {
        usleep(2500000);
        close(connect_and_send("GET /?status=4xnext HTTP/1.0\r\n\r\n"));
    });
    EXPECT_EQ(browser_read(buf, int(sizeof buf), 30), 'N');
    later.join();
    EXPECT_EQ(read_all(half, 100), "");
    EXPECT_EQ(read_all(gone, 100), "");
}

// A head longer than the listener reads is closed, and the wait goes on.
TEST_F(Http, AHeadOverTheLimitIsClosed) {
    int big = client("");
    std::thread sender([big] {
        std::string head = "GET /?status=1xquit HTTP/1.1\r\nX-Pad: " + std::string(HEAD_MAX, 'a') + "\r\n\r\n";
        send(big, head.data(), head.size(), MSG_NOSIGNAL);
    });
    int next = client("GET /?status=2xnext HTTP/1.0\r\n\r\n");
    char buf[64];
    EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
    EXPECT_STREQ(buf, "next\n");
    answer_turn("tnext");
    EXPECT_EQ(body_of(read_all(next)), "tnext");
    shutdown(big, SHUT_RDWR);
    sender.join();
}

// When every place for a connection is taken, a newcomer closes a head
// begun and stalled first, then the connection idle the longest; a whole
// request waiting to be handled is never closed for it.
TEST_F(Http, AFullTableMakesRoomWithStrangersFirst) {
    std::vector<int> idle, stalled;
    for (int k = 0; k < 32; k++) idle.push_back(client(""));
    for (int k = 0; k < 32; k++) stalled.push_back(client("GET /?status=1x"));
    // The 64 are taken in and read; then two more come, then a command.
    std::thread more([this] {
        usleep(300000);
        client("");
        usleep(100000);
        client("");
        usleep(300000);
        close(connect_and_send("GET /?status=2xlook HTTP/1.0\r\n\r\n"));
    });
    char buf[64];
    EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
    more.join();
    EXPECT_STREQ(buf, "look\n");
    int closed = 0;
    for (int s : stalled) closed += read_all(s, 20) == "";
    for (int s : idle) EXPECT_EQ(read_all(s, 20), "<open>");
    EXPECT_GE(closed, 2);
    EXPECT_LE(closed, 3);  // the command's own connection may have taken a third place
}

// A slowloris and a flood of other local connections while the page pings
// and sends a command: every ping of the page is answered at once, and the
// command arrives.
TEST_F(Http, ThePageIsAnsweredPromptlyUnderAFlood) {
    std::atomic<bool> stop{false};
    std::thread slowloris([&] {
        std::vector<int> socks;
        for (int k = 0; k < 26; k++) socks.push_back(connect_to(port));
        for (int step = 0; !stop && step < 100; step++) {
            for (int s : socks)
                if (s >= 0) send(s, "G", 1, MSG_NOSIGNAL);
            usleep(100000);
        }
        for (int s : socks)
            if (s >= 0) close(s);
    });
    std::thread flood([&] {
        std::vector<int> socks;
        for (int k = 0; k < 300 && !stop; k++) {
            int s = connect_to(port);
            if (s >= 0 && k % 3 == 0) send(s, "POST / HTTP/1.0\r\n\r\n", 19, MSG_NOSIGNAL);
            if (s >= 0) socks.push_back(s);
        }
        while (!stop) usleep(10000);
        for (int s : socks) close(s);
    });
    std::vector<double> waits;
    std::thread page([&] {
        usleep(200000);
        for (int k = 1; k <= 10; k++) {
            auto start = clock_type::now();
            int s = connect_and_send(
                with_port("GET /?status=0x" + std::to_string(k) + " HTTP/1.1\r\nHost: 127.0.0.1:%PORT%\r\n\r\n"));
            std::string got = read_all(s, 5000);
            close(s);
            double secs = std::chrono::duration<double>(clock_type::now() - start).count();
            waits.push_back(body_of(got) == "k" ? secs : 99.0);
            usleep(100000);
        }
        close(connect_and_send("GET /?status=1xlook HTTP/1.0\r\n\r\n"));
    });
    char buf[64];
    EXPECT_EQ(browser_read(buf, int(sizeof buf), 10), 'N');
    EXPECT_STREQ(buf, "look\n");
    page.join();
    stop = true;
    slowloris.join();
    flood.join();
    ASSERT_EQ(waits.size(), 10u);
    // Promptly: well under the page's 2 s ping, with room for a loaded machine.
    for (double w : waits) EXPECT_LT(w, 1.0);
}

TEST_F(Http, PingsRenewTheDeadline) {
    outcome o = in_child([] {
        char buf[64];
        int r = browser_read(buf, int(sizeof buf), 2);
        fprintf(stderr, "%c %s", r, buf);
    }, [this] {
        for (int k = 1; k <= 5; k++) {
            usleep(700000);
            close(connect_and_send("GET /?status=0x" + std::to_string(k) + " HTTP/1.0\r\n\r\n"));
        }
        close(connect_and_send("GET /?status=1xstill%20here HTTP/1.0\r\n\r\n"));
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "N still here\n");
    EXPECT_GT(o.seconds, 3.0);  // longer than the time-out, thanks to the pings
}

// A turn's answer reaches the page only once its autosave is written: the
// page never shows a turn that a kill would then lose. The page's end of
// the connection is full, so that the game's answer waits in the send; by
// then the autosave must be on the disk.
TEST_F(Http, TheAutosaveIsWrittenBeforeThePageHasItsAnswer) {
    scratch_dir work;
    int sp[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sp), 0);
    const std::string filler(4096, 'x');
    while (send(sp[0], filler.data(), filler.size(), MSG_DONTWAIT) > 0) {
    }
    std::atomic<bool> saved{false};
    std::string answer;
    outcome o = in_child([&] {
        close(sp[1]);
        if (chdir(work.path.c_str()) != 0) _exit(2);
        play_in_browser(sp[0]);
        outstr("You are in a cellar.\n");
        char buf[64];
        get_input(buf, int(sizeof buf));
        fprintf(stderr, "%s", buf);
    }, [&] {
        for (int i = 0; i < 100 && !saved; i++) {
            struct stat st;
            saved = stat((work.path + "/_zendry.orv").c_str(), &st) == 0 && st.st_size > 0;
            if (!saved) usleep(20000);
        }
        answer = read_until(sp[1], "cellar");
        close(connect_and_send("GET /?status=2xlook HTTP/1.0\r\n\r\n"));
    });
    close(sp[0]);
    close(sp[1]);
    EXPECT_TRUE(saved) << "the answer was held up before the autosave was written";
    EXPECT_NE(answer.find("You are in a cellar."), std::string::npos) << answer.size() << " bytes read";
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "look\n");
}

// A command file replayed in browser play: its turns' replies are not sent
// one by one (no request waits for them) but build up into the one answer
// the page gets when the replay ends and the player is asked for a command.
TEST_F(Http, AReplaysTurnsReachThePageInOneAnswer) {
    scratch_dir work;
    int sp[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sp), 0);
    std::string answer;
    outcome o = in_child([&] {
        close(sp[1]);
        if (chdir(work.path.c_str()) != 0) _exit(2);
        play_in_browser(sp[0]);
        FILE *f = fopen("replay.cmd", "wb");
        fputs("REPLY: one\nREPLY: two\n", f);
        fclose(f);
        com_file = fopen("replay.cmd", "rb");
        char buf[64];
        for (const char *said : {"First.\n", "Second.\n", "Third.\n"}) {
            outstr(said);
            get_input(buf, int(sizeof buf));
            fprintf(stderr, "%s|", buf);
        }
    }, [&] {
        answer = read_until(sp[1], "Third.");
        close(connect_and_send("GET /?status=2xlook HTTP/1.0\r\n\r\n"));
    });
    close(sp[0]);
    close(sp[1]);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, " one| two|look\n|");
    EXPECT_NE(answer.find("First.<br>"), std::string::npos) << answer;
    EXPECT_NE(answer.find("Third."), std::string::npos) << answer;
    EXPECT_EQ(answer.find("HTTP/1.0"), answer.rfind("HTTP/1.0")) << "one answer, not one a turn";
}

// A turn's answer to the page, byte for byte: the header, the reply letter
// and the markup of what the turn said (a centred line with a tag in it,
// the marks that are HTML's own, a run of blanks, a paragraph, a hard
// space), ending in its question's last mark set apart in the prompt's span.
TEST_F(Http, ATurnsAnswerToThePageByteForByte) {
    scratch_dir work;
    int sp[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sp), 0);
    const std::string end = "</span><br>&nbsp;<br>";
    std::string answer;
    outcome o = in_child([&] {
        close(sp[1]);
        if (chdir(work.path.c_str()) != 0) _exit(2);
        play_in_browser(sp[0]);
        outstr("\x12\x17" "b\x16" "Cellar\x17/b\x16\n\x13\n"
               "You see \"fish & chips\"  <here>.\n\nA\x15" "door.\nGo in? ");
        char buf[64];
        get_input(buf, int(sizeof buf));
    }, [&] {
        answer = read_until(sp[1], end);
        close(connect_and_send("GET /?status=2xno HTTP/1.0\r\n\r\n"));
    });
    close(sp[0]);
    close(sp[1]);
    EXPECT_EQ(o.status, 0) << o.err;
    const std::string body =
        "q<div style='text-align:center'><b>Cellar</b><br></div>"
        "You see &quot;fish &amp; chips&quot;&nbsp; &lt;here&gt;.<br>&nbsp;<br>"
        "A&nbsp;door.<br>Go in<span class='query' id='prompt'>? " + end;
    EXPECT_EQ(answer, "HTTP/1.0 200 OK\nHost: 127.0.0.1\nServer: Fablet/1.1\nCache-Control: no-store\n"
                      "Content-Type: text/html; charset=utf-8\nContent-Length: " +
                          std::to_string(body.size()) + "\n\n" + body);
}

// The page numbers its commands. Commands that wait together are played in
// the order of their numbers, whatever order their connections came in;
// the page's pings among them are answered on the way.
TEST_F(Http, WaitingCommandsArePlayedInTheOrderOfTheirNumbers) {
    const int third = client("GET /?page=1&status=3xthird HTTP/1.0\r\n\r\n");
    const int ping = client("GET /?page=1&status=0x4 HTTP/1.0\r\n\r\n");
    const int second = client("GET /?page=1&status=2xsecond HTTP/1.0\r\n\r\n");
    const int fourth = client("GET /?page=1&status=4xfourth HTTP/1.0\r\n\r\n");
    usleep(100000);  // every one of them whole and waiting
    char buf[64];
    for (const auto &[sock, command] : {std::pair{second, "second"}, {third, "third"}, {fourth, "fourth"}}) {
        ASSERT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
        EXPECT_EQ(std::string(buf), std::string(command) + "\n");
        const std::string reply = std::string("treply to ") + command;
        answer_turn(reply.c_str());
        EXPECT_EQ(body_of(read_all(sock)), reply);
    }
    EXPECT_EQ(body_of(read_all(ping)), "k");
}

// A game held longer than its time-out (stopped, then let go on; a machine
// put to sleep) while the page kept pinging finds, as it wakes, the
// requests that waited for it: the pings are answered and the command the
// page sent meanwhile is played, before the deadline is judged.
TEST_F(Http, AGameThatWakesFindsTheRequestsThatWaited) {
    int errp[2];
    ASSERT_EQ(pipe(errp), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(errp[1], 2);
        close(errp[0]);
        char buf[64];
        browser_read(buf, int(sizeof buf), 1);
        fprintf(stderr, "%s", buf);
        _exit(0);
    }
    close(errp[1]);
    usleep(200000);
    kill(pid, SIGSTOP);
    // Held for 2.5 seconds: past the second of its time-out and the grace
    // of the next whole one. The page pings all the while, then sends a
    // command.
    std::vector<int> pings;
    for (int k = 1; k <= 5; k++) {
        pings.push_back(client("GET /?status=0x" + std::to_string(k) + " HTTP/1.0\r\n\r\n"));
        usleep(500000);
    }
    client("GET /?status=1xlook HTTP/1.0\r\n\r\n");
    kill(pid, SIGCONT);
    const std::string err = read_all(errp[0], 10000);
    close(errp[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    EXPECT_EQ(err, "look\n");
    for (int p : pings) EXPECT_EQ(body_of(read_all(p)), "k");
}

TEST_F(Http, NoRequestInTimeEndsTheGame) {
    outcome o = in_child([] {
        char buf[64];
        browser_read(buf, int(sizeof buf), 1);
    });
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "*** No response from browser! ***\n");
    EXPECT_GT(o.seconds, 0.9);
    EXPECT_LT(o.seconds, 2.5);

    // A client that sends half a request and stalls does not hold it off.
    int half = client("GET /?status=1xlo");
    o = in_child([] {
        char buf[64];
        browser_read(buf, int(sizeof buf), 1);
    });
    EXPECT_EQ(o.status, 1);
    EXPECT_LT(o.seconds, 4.0);
    close(half);
}

TEST_F(Http, AnOldBrowserEndsTheGame) {
    client("GET /?status=0xS HTTP/1.0\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)\r\n\r\n");
    outcome o = in_child([] { browser_read(nullptr, 0, 5); });
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "*ERROR* Sorry, this setup does not work with IE 5.0.\n");
}

// A fault that ends the game in browser play is told where it belongs and,
// since the player sees only the page, to the page as the game's last
// answer ('f', the game over) on the request it holds.
TEST_F(Http, AFaultThatEndsTheGameIsThePagesLastAnswer) {
    int sp[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sp), 0);
    outcome o = in_child([&] {
        close(sp[1]);
        play_in_browser(sp[0]);
        outstr("You are in a cellar.\n");
        end_on_fault(1, stderr, "*** No response from browser! ***\n");
    });
    close(sp[0]);
    std::string answer = read_all(sp[1], 3000);
    close(sp[1]);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "*** No response from browser! ***\n");
    EXPECT_NE(answer.find("fYou are in a cellar.<br>*** No response from browser! ***"), std::string::npos) << answer;
}

// Each run draws its own secret of 32 hex digits. A request whose target
// does not start with it is closed unanswered before anything else in it
// counts: a command, a ping, a report, the page itself, and a claim to be
// the old browser that would end the game.
TEST_F(Http, ARequestWithoutTheSecretIsDroppedUnanswered) {
    const std::string secret = page_secret;
    ASSERT_EQ(secret.size(), 32u);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    set_up_listener();
    EXPECT_NE(secret, page_secret);
    std::string wrong = page_secret;
    wrong[31] = wrong[31] == '0' ? '1' : '0';
    const std::string key = page_secret;
    const std::string end = " HTTP/1.1\r\nHost: 127.0.0.1:%PORT%\r\n\r\n";
    const std::string keyless[] = {
        "GET /?status=1xquit" + end,
        "GET /?status=1xquit\r\nHost: 127.0.0.1:%PORT%\r\n\r\n",
        "GET /?status=0xS HTTP/1.0\r\n\r\n",
        "GET /?status=0x3 HTTP/1.0\r\n\r\n",
        "GET /" + end,
        "GET /favicon.ico" + end,
        "GET /" + wrong + "/?status=1xquit" + end,
        "GET /" + key.substr(0, 31) + "/?status=1xquit" + end,
        "GET /" + key + "0/?status=1xquit" + end,
        "GET /" + key.substr(1) + "0/?status=1xquit" + end,
        "GET //" + key + "/?status=1xquit" + end,
        "GET /?key=" + key + "&status=1xquit" + end,
        "GET /x/" + key + "/?status=1xquit" + end,
        "GET /?status=0xS HTTP/1.0\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)\r\n\r\n",
    };
    for (const std::string &r : keyless) {
        SCOPED_TRACE(r);
        int a = client(with_port(r), true);
        int b = client("GET /?status=2xnext HTTP/1.0\r\n\r\n");
        char buf[64];
        EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
        EXPECT_STREQ(buf, "next\n");
        EXPECT_EQ(read_all(a), "");
        answer_turn("tnext");
        EXPECT_EQ(body_of(read_all(b)), "tnext");
    }
    // The secret alone before the query, or before a path, is the page's.
    for (const std::string &target : {"/" + key + "?status=3xmine", "/" + key + "/x/?status=3xmine"}) {
        client("GET " + target + " HTTP/1.0\r\n\r\n", true);
        char buf[64];
        EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
        EXPECT_STREQ(buf, "mine\n");
        answer_turn("tok");
    }
}

// Every page served has a number, which its requests carry. The newest page
// that has spoken holds the game: a page overtaken by it is answered "g" to
// each request, and nothing it sends reaches the game. A page reporting in
// during play is shown the last turn's reply.
TEST_F(Http, ANewerPageTakesTheGameOver) {
    set_conf(CONF_WIDTH, "700");
    set_conf(CONF_BUTTON, "Y");
    struct step {
        const char *target;
        const char *answer;  // null: returned to the game as a command; "" the last reply
        int holder;          // the page that holds the game after it
    };
    const step steps[] = {
        {"/?page=2&status=1xlook", nullptr, 2},
        {"/?page=2&status=0x1", "k", 2},
        {"/?page=3&status=0xS", "", 3},  // a second window opens
        {"/?page=2&status=2xquit", "g", 3},
        {"/?page=2&status=0x2", "g", 3},
        {"/?status=2xquit", "g", 3},
        {"/?page=3&status=3xwest", nullptr, 3},
        {"/?page=3&status=0xR", "", 3},  // the window reloaded
        {"/?page=4&status=4xeast", nullptr, 4},
        {"/?page=3&status=0x3", "g", 4},
        {"/1234/", "<!DOCTYPE html>", 4},  // the page itself, for a new window
    };
    std::string last;
    for (const step &st : steps) {
        SCOPED_TRACE(st.target);
        int a = client(std::string("GET ") + st.target + " HTTP/1.0\r\n\r\n");
        char buf[64];
        if (!st.answer) {
            EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
            std::string command = strchr(st.target, 'x') + 1;
            EXPECT_EQ(buf, command + "\n");
            last = "treply to " + command;
            answer_turn(last.c_str());
            EXPECT_EQ(body_of(read_all(a)), last);
            continue;
        }
        // The answer comes while the listener waits for the next command,
        // which the page holding the game sends.
        int c = client("GET /?page=" + std::to_string(st.holder) + "&status=9xnext HTTP/1.0\r\n\r\n");
        EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
        EXPECT_STREQ(buf, "next\n");
        std::string seen = body_of(read_all(a));
        if (*st.answer)
            EXPECT_EQ(seen.rfind(st.answer, 0), 0u) << seen.substr(0, 40);
        else
            EXPECT_EQ(seen, last);
        last = "treply to next " + std::string(st.target);
        answer_turn(last.c_str());
        EXPECT_EQ(body_of(read_all(c)), last);
    }
}

// A window whose game went on in another pings on to learn when the game
// is gone; its pings are answered "g" and never keep the game from its
// time-out: with the window that holds the game closed, the game ends.
TEST_F(Http, AnOvertakenPagesPingsDoNotKeepTheGameGoing) {
    std::vector<std::string> answers;
    outcome o = in_child([] {
        char buf[64];
        browser_read(buf, int(sizeof buf), 5);  // the newer page's command
        browser_read(buf, int(sizeof buf), 2);
    }, [&] {
        close(connect_and_send("GET /?page=2&status=1xlook HTTP/1.0\r\n\r\n"));
        // The older page pings on for 8 seconds, four times the time-out.
        for (int k = 1; k <= 16; k++) {
            usleep(500000);
            const int c = connect_and_send("GET /?page=1&status=0x" + std::to_string(k) + " HTTP/1.0\r\n\r\n");
            if (c < 0) break;  // the game has ended
            answers.push_back(body_of(read_all(c)));
            close(c);
        }
    });
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "*** No response from browser! ***\n");
    EXPECT_LT(o.seconds, 6.0);  // not kept going by the pings
    ASSERT_FALSE(answers.empty());
    for (const std::string &a : answers) EXPECT_TRUE(a == "g" || a == "<no body>") << a;
}

// A window that loads the page again while the game was held (or busy)
// with a command of the old page waiting: the command is played first,
// and the new page's report is shown its reply; then the new page's own
// command, which it sends after the report, is played.
TEST_F(Http, AReloadedPageNeverOvertakesTheCommandsOfTheOldOne) {
    const int report = client("GET /?page=3&status=0xS HTTP/1.0\r\n\r\n");
    const int ping = client("GET /?page=3&status=0x1 HTTP/1.0\r\n\r\n");
    const int command = client("GET /?page=2&status=7xsecond HTTP/1.0\r\n\r\n");
    usleep(100000);  // every one of them whole and waiting
    char buf[64];
    ASSERT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
    EXPECT_STREQ(buf, "second\n");
    answer_turn("treply to second");
    EXPECT_EQ(body_of(read_all(command)), "treply to second");
    const int next = client("GET /?page=3&status=1xthird HTTP/1.0\r\n\r\n");
    ASSERT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
    EXPECT_STREQ(buf, "third\n");
    EXPECT_EQ(body_of(read_all(report)), "treply to second");
    EXPECT_EQ(body_of(read_all(ping)), "k");
    answer_turn("treply to third");
    EXPECT_EQ(body_of(read_all(next)), "treply to third");
}

// A window left open on an earlier run of the game (reloaded after the
// game was started again) asks for its page at an address without this
// run's secret: it is told in a page of its own that its game has ended,
// and nothing reaches the game. Without a browser's word that a window's
// page is asked for, such a request is still dropped unanswered.
TEST_F(Http, AWindowOfAnEarlierRunIsToldItsGameHasEnded) {
    std::string earlier(32, '0');
    const std::string end = " HTTP/1.1\r\nHost: 127.0.0.1:%PORT%\r\n";
    for (const std::string &target : {"/" + earlier + "/", std::string("/"), "/" + earlier + "/x"}) {
        for (const char *site : {"none", "same-origin", "cross-site"}) {
            SCOPED_TRACE(target + " from " + site);
            int a = client(with_port("GET " + target + end + navigation(site, "document") + "\r\n"), true);
            int b = client("GET /?status=2xnext HTTP/1.0\r\n\r\n");
            char buf[64];
            EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
            EXPECT_STREQ(buf, "next\n");
            const std::string seen = read_all(a);
            EXPECT_EQ(seen.rfind("HTTP/1.0 200 OK\n", 0), 0u) << seen;
            const std::string body = body_of(seen);
            EXPECT_EQ(body.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u) << body;
            EXPECT_NE(body.find("<h2>This window's game has ended.</h2>"), std::string::npos) << body;
            EXPECT_EQ(body.find(page_secret), std::string::npos);
            answer_turn("tnext");
            EXPECT_EQ(body_of(read_all(b)), "tnext");
        }
    }
    for (const std::string &r : {"GET /" + earlier + "/" + end + "\r\n",
                                 "GET /" + earlier + "/?status=0xS" + end + navigation("none", "document") + "\r\n",
                                 "GET /" + earlier + "/" + end + navigation("none", "iframe") + "\r\n",
                                 "GET /" + earlier + "/" + end + navigation("cross-site", "document") +
                                     "Origin: http://example.com\r\n\r\n"}) {
        SCOPED_TRACE(r);
        int a = client(with_port(r), true);
        int b = client("GET /?status=3xnext HTTP/1.0\r\n\r\n");
        char buf[64];
        EXPECT_EQ(browser_read(buf, int(sizeof buf), 5), 'N');
        EXPECT_EQ(read_all(a), "");
        answer_turn("tnext");
        EXPECT_EQ(body_of(read_all(b)), "tnext");
    }
}

// The browser command is started without a shell, its arguments split with
// quotes honoured, the alternatives of a colon-separated list tried in turn;
// the page is served until the page reports that it is ready. The browser
// is handed the page's forwarding file, never the address with the secret:
// the file in the game's directory, the player's alone whatever the umask,
// made afresh (never written through a link left in its place), and gone
// once the page has been asked for.
TEST_F(Http, TheBrowserStartsOnTheNextFreePort) {
    close(lsock);
    lsock = -1;
    int base = port;
    int held[2] = {occupy(base), occupy(base + 1)};
    ASSERT_GE(held[0], 0);
    ASSERT_GE(held[1], 0);
    scratch_dir game_dir, out_dir;
    const std::string kept = out_dir.path + "/kept";
    std::ofstream(kept) << "kept";
    ASSERT_EQ(symlink(kept.c_str(), game_dir.forwarding_file().c_str()), 0);
    const std::string file = out_dir.path + "/the arguments";
    std::string command = "no-such-browser-here --flag:/bin/sh -c 'printf \"%s\\n\" \"$@\" > \"$0\"' \"" + file + "\"";
    set_conf(CONF_WIDTH, "700");
    set_conf(CONF_BUTTON, "Y");
    std::string args, forwarding, url, page;
    mode_t mode = 0;
    bool gone_after_page = false;
    outcome o = in_child([&] {
        umask(0);
        if (chdir(game_dir.path.c_str()) != 0) _exit(3);
        port = base;
        invoke_browser(command.c_str(), 10);
        fprintf(stderr, "ready on %d", port);
    }, [&] {
        for (int k = 0; k < 100 && args.empty(); k++) {
            usleep(100000);
            args = text_of(file);
        }
        if (args.empty()) return;
        struct stat st;
        if (lstat(game_dir.forwarding_file().c_str(), &st) == 0) mode = st.st_mode;
        forwarding = text_of(game_dir.forwarding_file());
        size_t at = forwarding.find("url=");
        if (at == std::string::npos) return;
        url = forwarding.substr(at + 4, forwarding.find('"', at) - at - 4);
        // The page's address carries the secret drawn by the game.
        const std::string path = url.substr(url.find('/', 7));
        int s = connect_and_send_to(base + 2, "GET " + path + " HTTP/1.0\r\n\r\n", true);
        page = read_all(s);
        close(s);
        gone_after_page = !std::filesystem::exists(std::filesystem::symlink_status(game_dir.forwarding_file()));
        close(connect_and_send_to(base + 2, "GET " + path + "?status=0xS HTTP/1.0\r\n\r\n", true));
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "ready on " + std::to_string(base + 2));
    EXPECT_EQ(args, game_dir.forwarding_file() + "\n");
    EXPECT_TRUE(S_ISREG(mode));
    EXPECT_EQ(mode & 07777, 0600u);
    std::string prefix = "http://127.0.0.1:" + std::to_string(base + 2) + "/";
    EXPECT_EQ(url.rfind(prefix, 0), 0u) << url;
    EXPECT_EQ(url.size(), prefix.size() + 33) << url;
    EXPECT_EQ(url.find_first_not_of("0123456789abcdef", prefix.size()), url.size() - 1) << url;
    EXPECT_EQ(url.back(), '/');
    EXPECT_EQ(args.find(url.substr(prefix.size(), 32)), std::string::npos);
    EXPECT_NE(forwarding.find("<a href=\"" + url + "\">"), std::string::npos) << forwarding;
    EXPECT_NE(body_of(page).find("<title>Start fixture Zendry</title>"), std::string::npos);
    EXPECT_TRUE(gone_after_page);
    EXPECT_TRUE(game_dir.empty());
    EXPECT_EQ(text_of(kept), "kept");
    close(held[0]);
    close(held[1]);

    o = in_child([&] {
        dup2(2, 1);
        if (chdir(game_dir.path.c_str()) != 0) _exit(3);
        invoke_browser("/no/such/browser:also-not-here", 10);
    });
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.err.rfind("*ERROR* Failed to kick off '/no/such/browser:also-not-here " + game_dir.forwarding_file() +
                              "'!\n",
                          0),
              0u)
        << o.err;
    EXPECT_TRUE(game_dir.empty());
}

// A browser command that ends at once with a failure (an opener that finds
// no browser) is reported at once, naming it, the forwarding file it was
// handed and the console; the next alternative of a list is tried first.
// One that ends well has handed the page on, and the wait goes on. Either
// way the forwarding file is gone when the game ends.
TEST_F(Http, ABrowserThatFailsAtOnceIsReportedAtOnce) {
    scratch_dir game_dir;
    outcome o = in_child([&] {
        dup2(2, 1);
        if (chdir(game_dir.path.c_str()) != 0) _exit(3);
        invoke_browser("false:sh -c 'exit 3'", 30);
    });
    EXPECT_EQ(o.status, 255);
    EXPECT_LT(o.seconds, 3.0);
    EXPECT_EQ(o.err.rfind("*ERROR* Failed to kick off 'false:sh -c 'exit 3' " + game_dir.forwarding_file() + "'!\n", 0),
              0u)
        << o.err;
    EXPECT_NE(o.err.find("('false' ended at once with exit status 1.)\n('sh' ended at once with exit status 3.)\n"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("in the console instead\nwith 'zendry -C'"), std::string::npos) << o.err;
    EXPECT_TRUE(game_dir.empty());

    o = in_child([&] {
        if (chdir(game_dir.path.c_str()) != 0) _exit(3);
        invoke_browser("true", 1);
    });
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "*** No response from browser! ***\n");
    EXPECT_TRUE(game_dir.empty());
}

// A game ended by a signal while the page is awaited takes its forwarding
// file with it, and ends by that signal still. (The browser here sends the
// signal when it finds the file it was handed.)
TEST_F(Http, TheForwardingFileGoesWithAGameEndedByASignal) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        scratch_dir game_dir;
        const std::string command = "sh -c 'test -f \"$0\" && kill -" + std::to_string(sig) + " $PPID'";
        outcome o = in_child([&] {
            if (chdir(game_dir.path.c_str()) != 0) _exit(3);
            invoke_browser(command.c_str(), 10);
        });
        EXPECT_EQ(o.status, -1000 - sig);
        EXPECT_TRUE(game_dir.empty());
    }
}

// A forwarding file that cannot be written (the game's directory is gone)
// starts no browser: the game says why and ends, the address nowhere.
TEST_F(Http, NoForwardingFileStartsNoBrowser) {
    scratch_dir out_dir;
    const std::string file = out_dir.path + "/started";
    const std::string command = "/bin/sh -c 'printf \"%s\\n\" \"$@\" > \"$0\"' \"" + file + "\"";
    outcome o = in_child([&] {
        dup2(2, 1);
        scratch_dir game_dir;
        if (chdir(game_dir.path.c_str()) != 0 || rmdir(game_dir.path.c_str()) != 0) _exit(3);
        invoke_browser(command.c_str(), 10);
    });
    EXPECT_EQ(o.status, 255);
    EXPECT_NE(o.err.find("the page's forwarding file"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("http://"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("with 'zendry -C'"), std::string::npos) << o.err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A listener that cannot have a socket at all says why in one report, the
// system's reason first, as every fault is told.
TEST_F(Http, NoSocketForTheListenerIsOneReport) {
    outcome o = in_child([] {
        // No descriptor can be had until the program ends: then the limit
        // is raised again for what runs on its way out.
        static rlimit before;
        getrlimit(RLIMIT_NOFILE, &before);
        atexit([] { setrlimit(RLIMIT_NOFILE, &before); });
        rlimit none = {0, before.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
        set_up_listener();
    });
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.err, std::string(strerror(EMFILE)) + "\nFailed to create listening socket!\n");
}

// A port taken between the bind and the listen is passed over like one
// whose bind failed: the listener goes on to the next port, and ends only
// when none of the hundred could be had, bound or listened on.
TEST_F(Http, APortTakenBeforeTheListenIsPassedOver) {
    close(lsock);
    lsock = -1;
    const int base = free_port_run(100);
    ASSERT_GT(base, 0);
    outcome o = in_child([base] {
        ports_to_take = 2;
        port = base;
        set_up_listener();
        fprintf(stderr, "listening on %d, %zu taken", port, taken_ports.size());
        int c = connect_to(port);
        fprintf(stderr, c >= 0 ? ", reached" : ", not reached");
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "listening on " + std::to_string(base + 2) + ", 2 taken, reached");

    o = in_child([base] {
        ports_to_take = 100;
        port = base;
        set_up_listener();
    });
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.err.rfind("Failed to bind listening socket!\n(Every port from " + std::to_string(base) + " to " +
                              std::to_string(base + 99) + " of the loopback interface is taken.)\n",
                          0),
              0u)
        << o.err;
}

TEST_F(Http, AHundredTakenPortsEndTheGame) {
    close(lsock);
    lsock = -1;
    int base = free_port_run(100);
    ASSERT_GT(base, 0);
    std::vector<int> held;
    for (int k = 0; k < 100; k++) held.push_back(occupy(base + k));
    outcome o = in_child([base] {
        port = base;
        set_up_listener();
    });
    for (int s : held) close(s);
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.err, "Failed to bind listening socket!\n(Every port from " + std::to_string(base) + " to " +
                         std::to_string(base + 99) +
                         " of the loopback interface is taken.)\nThe game's page cannot be served: play it in the "
                         "console instead with 'zendry -C'.\n");
}

}  // namespace
