// The console as a display: replies shown as lines on the standard output,
// commands read from the standard input, either plainly (BROWSER NONE and
// the one-command runs: no margin, lines straight from the input) or with
// line editing (-C: readline with its history, margin, pace, and the pager
// on a terminal).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <readline/history.h>
#include <readline/readline.h>

#include "display.h"
#include "input.h"
#include "startup.h"
#include "state.h"
#include "text.h"

int lincnt;             // lines shown since the pager last paused
int console_tty = -1;   // whether console_in is a terminal: -1 not yet asked

namespace {

// The pager's reply: only its first byte counts; the rest of the line up
// to this size is read with it.
constexpr int PAGER_REPLY_SIZE = 4096;

// The lines typed in the console that the line editor keeps for recall.
// At the end of every line it reads, readline frees the line's undo list
// and looks through its whole history for an entry that still points to
// it; with every line kept, each line of a long sitting would cost more
// than the one before. The oldest lines beyond this bound are let go.
constexpr int HISTORY_KEPT = 1000;

// The pager pauses the line console on a terminal, never a replay.
bool pager_active() {
    if (com_file) return false;
    if (console_tty < 0) console_tty = isatty(fileno(console_in)) ? 1 : 0;
    return console_tty == 1;
}

int pager_line(const char *after) {
    if (!pager_active()) return 0;
    lincnt++;
    if (lincnt < (compress ? Screen - 1 : Screen - 2) || std::strcmp(after, "? ") == 0) return 0;
    std::fprintf(console_out, "%*s[More?] ", Margin, "");
    std::fflush(console_out);
    if (log_file) std::fprintf(log_file, "%*s[More?] ", Margin, "");
    char reply[PAGER_REPLY_SIZE];
    if (!std::fgets(reply, sizeof reply, console_in)) reply[0] = 0;
    if (log_file) std::fprintf(log_file, "\nREPLY: %s", reply);
    lincnt = 1;
    if (std::strchr("nNqQ", reply[0]) && reply[0]) {
        const char *tail = compress == 0 ? "\n" : "";
        std::fprintf(console_out, "%*sOK.\n%s", Margin, "", tail);
        std::fflush(console_out);
        if (log_file) std::fprintf(log_file, "%*sOK.\n%s", Margin, "", tail);
        prompt_alloc();
        std::snprintf(prompt_line, size_t(prompt_len), "%*s? ", Margin, "");
        prompt_ptr = prompt_line + std::strlen(prompt_line);
        return 1;
    }
    return 0;
}

int no_pager(const char *) { return 0; }

void reset_pager() { lincnt = 0; }

void no_pager_reset() {}

bool no_request() { return false; }

void fit_line() {
    if (cps) cps = 1000 / cps;
}

void fit_plain() {
    cps = 0;
    Margin = 0;
}

void open_console() {
    obuf_setup();
    std::fputc('\n', console_out);
}

void show_console(const said &) { outtext(console_out); }

void flush_before_transcript() { outbuf(0); }

void console_turn_ends() {
    if (text_len > 0) {
        outbuf(0);
        the_display().pager_reset();
    }
}

void no_prompt_for_replay() {}

// Appends kernel mark-up to the pending output exactly as given.
void out_raw(const char *s) {
    while (*s) outbyte_raw((unsigned char)*s++);
}

// The echo of a replayed command in the line console: mark-up that the
// console filter drops and the browser shows.
void echo_markup(const char *, const char *command) {
    text_setup();
    while (lptr > text_buf && (lptr[-1] == ' ' || lptr[-1] == TC_HARD_SPACE)) {
        *--lptr = 0;
        text_len--;
    }
    if (text_len < 0) text_len = 0;
    char prompt_char = '?';
    char tmp[64];
    if (lptr == text_buf || lptr[-1] == '\n') {
        if (!compress) {
            std::snprintf(tmp, sizeof tmp, "%cbr /%c", TC_TAG_START, TC_TAG_END);
            out_raw(tmp);
        }
    } else {
        prompt_char = lptr[-1];
        *--lptr = 0;
        text_len--;
        if (text_len < 0) text_len = 0;
    }
    std::snprintf(tmp, sizeof tmp, "%cspan class=\"query\"%c%c ", TC_TAG_START, TC_TAG_END, prompt_char);
    out_raw(tmp);
    out_raw(command);
    std::snprintf(tmp, sizeof tmp, "%c/span%c%c/div%c%c%cdiv name=\"chunk\"%c", TC_TAG_START, TC_TAG_END,
                  TC_TAG_START, TC_TAG_END, compress ? ' ' : '\n', TC_TAG_START, TC_TAG_END);
    out_raw(tmp);
}

// A line from the line editor; false at end of input.
bool edited_line(char *buf, int size) {
    // The prompt is shown first at the output's pace, then readline
    // shows it again over it after the carriage return; when the output
    // is no terminal the return undoes nothing, so readline alone shows it.
    if (isatty(fileno(console_out))) {
        showline(prompt_line ? prompt_line : "");
        std::fputc('\r', console_out);
    }
    std::fflush(console_out);
    rl_instream = console_in;
    rl_outstream = console_out;
    if (!history_is_stifled()) stifle_history(HISTORY_KEPT);
    char *line = readline(prompt_line ? prompt_line : "");
    if (!compress) std::fputc('\n', console_out);
    if (!line) return false;
    std::snprintf(buf, size_t(size), "%s", line);
    add_history(line);
    std::free(line);
    buf[size - 1] = 0;
    return true;
}

// A line straight from the standard input; false at end of input. The
// plain console has no line editor to show the prompt: it is printed.
bool plain_line(char *buf, int size) {
    if (prompt_line) {
        std::fputs(prompt_line, console_out);
        std::fflush(console_out);
    }
    bool nl;
    if (!read_line(console_in, buf, size - 1, &nl)) return false;
    if (nl) std::strcat(buf, "\n");  // a line from standard input keeps its newline
    return true;
}

// The console's command, read as `line` reads it (or from a test's lines).
// The game's end waits for Enter only when it pauses there (-p); at the end
// of the input the game ends, as it stands (its autosave is written).
void read_console(bool (*line)(char *, int), char *buf, int size) {
    if (quitting && !end_pause) return;
    const bool got = line_source ? line_source(buf, size) != 0 : line(buf, size);
    if (got) return;
    buf[0] = 0;
    if (quitting) return;
    std::fputc('\n', console_out);
    std::fflush(console_out);
    close_files();
    fablet_exit(0);
}

void read_edited(char *buf, int size) { read_console(edited_line, buf, size); }

void read_plain(char *buf, int size) { read_console(plain_line, buf, size); }

}  // namespace

void print_prompt() {
    if (!prompt_line) return;
    std::fputs(prompt_line, console_out);
    prompt_line[0] = 0;
    prompt_ptr = prompt_line;
}

void print_replayed(const char *line, const char *) {
    std::fprintf(console_out, "%s\n", line);
    if (!compress) std::fputc('\n', console_out);
}

const display line_console = {
    .lines = true,
    .fit = fit_line,
    .open = open_console,
    .show = show_console,
    .transcript_starts = flush_before_transcript,
    .turn_ends = console_turn_ends,
    .replay_begins = no_prompt_for_replay,
    .replayed = echo_markup,
    .read_command = read_edited,
    .line_shown = pager_line,
    .pager_reset = reset_pager,
    .request_held = no_request,
};

const display plain_console = {
    .lines = true,
    .fit = fit_plain,
    .open = open_console,
    .show = show_console,
    .transcript_starts = flush_before_transcript,
    .turn_ends = console_turn_ends,
    .replay_begins = print_prompt,
    .replayed = print_replayed,
    .read_command = read_plain,
    .line_shown = no_pager,
    .pager_reset = no_pager_reset,
    .request_held = no_request,
};
