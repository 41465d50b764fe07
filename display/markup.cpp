// The page's markup of what the game said: the kernel's text, with its own
// control bytes (centred sections, tags, hard spaces, joins), made into the
// HTML fragment the page adds to its transcript, ending in the prompt's span.
#include "display.h"

#include <climits>

#include "text.h"

namespace {

bool is_blank(int c) { return c == ' ' || c == TC_HARD_SPACE; }

// One character of running text, or a whole tag the game wrote; returns the
// next position. end bounds a tag with no TC_TAG_END.
const char *ofilter(const char *p, const char *end) {
    int c = static_cast<unsigned char>(*p);
    if (c == TC_TAG_START) {
        // A tag whole, as the game wrote it: its attributes' quotes are
        // markup, not text to show.
        oputc('<');
        for (p++; p < end && *p != TC_TAG_END; p++) oputc(static_cast<unsigned char>(*p));
        if (p == end) return end;
        oputc('>');
        return p + 1;
    }
    switch (c) {
    case '&': oputs("&amp;"); break;  // a typed word shows as typed, never as an entity
    case '"': oputs("&quot;"); break;
    case '<': oputs("&lt;"); break;
    case '>': oputs("&gt;"); break;
    case TC_TAG_END: oputc('>'); break;
    case TC_HARD_SPACE: oputs("&nbsp;"); break;
    case ' ':
        // A run of blanks keeps its width.
        if (p + 1 < end && p[1] == ' ')
            oputs("&nbsp;");
        else
            oputc(' ');
        break;
    default: oputc(c);
    }
    return p + 1;
}

// The end of the line that starts at p inside a centred section.
const char *line_end(const char *p, const char *end) {
    while (p < end && *p != '\n' && *p != TC_CENTRE_END) p++;
    return p;
}

// Lines centred one by one (the page centres them), from p up to
// TC_CENTRE_END or end; returns where the section stopped.
const char *centre_text_lines(const char *p, const char *end) {
    while (p < end && *p != TC_CENTRE_END) {
        while (p < end && *p == ' ') p++;
        const char *e = line_end(p, end);
        while (p < e) p = ofilter(p, e);
        oputs("<br>");
        if (p < end && *p == '\n') p++;
    }
    return p;
}

// Lines centred as one block, keeping their shape: the common indentation
// goes (a leading slash or backslash counts as indentation), the page
// centres the block.
const char *centre_block(const char *p, const char *end) {
    int minind = INT_MAX;  // while no line holds text
    for (const char *q = p; q < end && *q != TC_CENTRE_END;) {
        const char *e = line_end(q, end);
        int ind = 0;
        while (q + ind < e && q[ind] == ' ') ind++;
        if (q + ind < e) {
            if (q[ind] == '\\' || q[ind] == '/') ind++;
            if (ind < minind) minind = ind;
        }
        q = e;
        if (q < end && *q == '\n') q++;
    }
    bool first = true;
    while (p < end && *p != TC_CENTRE_END) {
        const char *e = line_end(p, end);
        if (!first) oputs("<br>");
        first = false;
        p += (e - p < minind) ? e - p : minind;
        while (p < e) p = ofilter(p, e);
        if (p < end && *p == '\n') p++;
    }
    return p;
}

// Past a section's TC_CENTRE_END, take up to n newlines.
const char *take_newlines(const char *p, const char *end, int n) {
    while (n-- > 0 && p < end && *p == '\n') p++;
    return p;
}

}  // namespace

void make_markup(const said &what) {
    obuf_setup();
    optr = obuf + http_offset;
    *optr = 0;
    oputc(' ');  // room for the reply letter, which the page writes
    const int level = what.compact;
    const char *s = what.text;
    const char *end = what.end;
    while (s < end && *s == '\n') s++;
    int apart = 0;
    if (what.question) {
        // The prompt's last character is set apart in its own span; a
        // final blank goes, and the character before it is taken.
        apart = static_cast<unsigned char>(end[-1]);
        end--;
        if (is_blank(apart) && end > s) {
            apart = static_cast<unsigned char>(end[-1]);
            end--;
        }
        if (s > end) s = end;
    }
    bool join = false;
    while (s < end) {
        const int c = static_cast<unsigned char>(*s);
        switch (c) {
        case '\n':
            if (join) {
                join = false;
                s++;
                break;
            }
            if (s + 1 < end && s[1] == '\n') {
                oputs(level >= 2 ? "<br>" : "<br>&nbsp;<br>");
                while (s < end && *s == '\n') s++;
            } else {
                // The text's own last newline needs no break; one before the
                // set-apart prompt character does.
                if (s + 1 < what.end) oputs("<br>");
                s++;
            }
            break;
        case TC_CENTRE_LINES:
            oputs("<div style='text-align:center'>");
            s = centre_text_lines(s + 1, end);
            oputs("</div>");
            if (s < end) s++;  // the TC_CENTRE_END
            s = take_newlines(s, end, level >= 2 ? 2 : 1);
            break;
        case TC_CENTRE_BLOCK:
        case TC_PRE_BLOCK:
            oputs("<table style='margin:auto' width=automatic><tr><td>");
            if (c == TC_PRE_BLOCK) oputs("<pre>");
            s = centre_block(s + 1, end);
            if (c == TC_PRE_BLOCK) oputs("</pre>");
            oputs("</td></tr></table>");
            if (s < end) s++;
            s = take_newlines(s, end, level >= 2 ? 3 : 1);
            break;
        case TC_CENTRE_END:
            s++;
            break;
        case TC_JOIN:
            join = true;
            s++;
            break;
        default:
            s = ofilter(s, end);
        }
    }
    if (what.question) {
        // The prompt's span, where the page echoes the next command; the
        // run's last words ask for none.
        oputs(what.last ? "<span> " : "<span class='query' id='prompt'>");
        const char one[2] = {char(apart), 0};
        ofilter(one, one + 1);
        oputs(" </span>");
        if (level == 0) oputs("<br>&nbsp;<br>");
    } else {
        if (level == 0 && what.end > what.text) oputs("<br>&nbsp;<br>");
        oputs("<span class='query' id='prompt'></span>");
    }
}
