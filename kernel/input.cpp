// Command input: the turn boundary. A turn ends, for every display alike,
// with its autosave (with the turn's transcript) and only then its reply,
// shown by the display (display/console.cpp, display/page.cpp): whatever
// the player has seen of a turn is kept, whenever the program is stopped.
// The next line then comes from the command file being replayed, the
// display, or the one command of the command line; it is cleaned and
// recorded in the log as "\nREPLY: %s\n". Also the log's closing trailer
// and the copy of a vocabulary word out of the database.
#include <cstdarg>
#include <cstring>
#include <string>

#include "display_hooks.h"
#include "input.h"
#include "persist.h"
#include "startup.h"
#include "state.h"
#include "text.h"

FILE *com_file = nullptr;  // the command file being replayed, or null
FILE *log_file = nullptr;  // the log, or null
int query_flag = 0;        // set while query() reads a yes/no answer: no autosave is due
int (*line_source)(char *buf, int size) = nullptr;  // a test's lines in place of the console

char typed_line[COMLINE_SIZE];  // the last line read, as typed
bool game_to_keep;              // a game resumed, or a command read: the autosave keeps the game

int read_line(FILE *f, char *buf, int size, bool *had_newline) {
    int n = 0, c;
    bool any = false;
    *had_newline = false;
    while ((c = getc(f)) != EOF) {
        any = true;
        if (c == '\n') {
            *had_newline = true;
            break;
        }
        if (n < size - 1) buf[n++] = char(c);
    }
    buf[n] = 0;
    return any;
}

namespace {

// Control bytes (and DEL) become blanks, so that typed input can neither
// carry page mark-up nor split one logged command into several. A newline
// that ends the line is kept.
void blank_controls(char *s) {
    for (char *p = s; *p; p++) {
        unsigned char c = (unsigned char)*p;
        if (c == '\n' && p[1] == 0) break;
        if (c < 0x20 || c == 0x7F) *p = ' ';
    }
}

// Quotes never reach the parser; the line as typed is kept.
void blank_quotes(char *s) {
    std::snprintf(typed_line, sizeof typed_line, "%s", s);
    for (char *p = s; *p; p++)
        if (*p == '"' || *p == '\'') *p = ' ';
}

void rebuild_prompt() {
    if (!prompt_line || prompt_len < 20 || Margin + 3 > prompt_len) prompt_alloc();
    int m = Margin;
    if (m < 0) m = 0;
    if (m + 3 > prompt_len) m = prompt_len - 3;
    std::memset(prompt_line, ' ', size_t(prompt_len < 20 ? prompt_len : 20));
    prompt_line[m] = '?';
    prompt_line[m + 1] = ' ';
    prompt_line[m + 2] = 0;
    prompt_ptr = prompt_line + m + 2;
}

void empty_prompt() {
    if (!prompt_line) return;
    prompt_line[0] = 0;
    prompt_ptr = prompt_line;
}

// Where the pending output ended once a resume had shown the last turn
// again; -1 when no resume waits for its first command.
int resume_shown_to = -1;


// The first turn boundary after a resume. The game has run its turn again
// up to the command, and what it said on the way may be just what the
// turn shown ends with (a warning it gives every turn): that repeat is
// dropped, so that the resume shows the last turn as it was played and the
// autosave keeps that turn, not the turn and its repeat. Anything else the
// game said is new, and stays.
void drop_repeat_after_resume() {
    const int from = resume_shown_to;
    resume_shown_to = -1;
    text_setup();
    const int end = int(lptr - text_buf);
    if (from < 0 || from >= end) return;
    const std::string &last = autosave_transcript();
    const size_t n = size_t(end - from);
    if (n > last.size() || std::memcmp(text_buf + from, last.data() + last.size() - n, n) != 0) return;
    lptr = text_buf + from;
    *lptr = 0;
    text_len = text_len > int(n) ? text_len - int(n) : 0;
}

// The turn's autosave with its transcript, the pending output from orl_skip
// on.
void autosave_with_transcript() {
    text_setup();
    int len = int(std::strlen(text_buf));
    if (orl_skip > len || orl_skip < 0) orl_skip = 0;
    value[0] = autosave_turn(text_buf + orl_skip, size_t(len - orl_skip));
}

// The end of a turn, in every display alike: the autosave with the turn's
// transcript, then the reply shown (unless it is held for a turn to come).
// A pending question is kept with the game: the next start asks it again,
// and nothing the turn did is lost or undone.
void end_turn(bool reply) {
    if (resume_shown_to >= 0) drop_repeat_after_resume();
    if (text_len > 3 && query_flag == 0 && game_to_keep) autosave_with_transcript();
    if (reply) the_display().turn_ends();
}

// Replays the command file: true when a command was found, false when the
// file has ended (it is then closed and input goes back to the player).
bool from_command_file(char *buf, int size) {
    static char line[COMLINE_SIZE + 8];
    the_display().replay_begins();
    for (;;) {
        bool nl;
        if (!read_line(com_file, line, int(sizeof line), &nl) || std::strncmp(line, "INTERACT", 8) == 0) {
            std::fclose(com_file);
            com_file = nullptr;
            return false;
        }
        size_t len = std::strlen(line);
        while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = 0;
        if (std::strncmp(line, "REPLY:", 6) != 0) continue;
        std::snprintf(buf, size_t(size), "%s", line + 6);
        blank_controls(buf);
        // The command as it follows "REPLY: " (a bare "REPLY:" has none).
        const char *command = buf[0] == ' ' ? buf + 1 : buf;
        the_display().replayed(buf, command);
        return true;
    }
}

}  // namespace

void log_printf(const char *fmt, ...) {
    if (!log_file) return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(log_file, fmt, ap);
    va_end(ap);
}

void orvcpy(char *buf, int offset) {
    int k = 0;
    if (offset > 0 && offset < text_size) {
        int p = offset;
        if (get_char(p) == '!') p++;
        for (; k < WORD_SIZE - 1 && p < text_size; k++, p++) {
            int c = get_char(p);
            if (c == 0) break;
            buf[k] = char(c);
        }
    }
    buf[k] = 0;
}

size_t whole_chars(const char *s, size_t n) {
    // Back over the continuation bytes (10xxxxxx) at the end to the byte
    // that begins their character; its lead byte tells how long it is.
    size_t start = n;
    while (start > 0 && (static_cast<unsigned char>(s[start - 1]) & 0xC0) == 0x80) start--;
    if (start == 0) return n;
    const unsigned char lead = static_cast<unsigned char>(s[start - 1]);
    const size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return start - 1 + len > n ? start - 1 : n;
}

void copy_typed(char *dest, size_t size, const char *src) {
    if (size == 0) return;
    size_t n = std::strlen(src);
    if (n >= size) n = whole_chars(src, size - 1);
    std::memcpy(dest, src, n);
    dest[n] = 0;
}

void close_files() {
    if (com_file) {
        std::fclose(com_file);
        com_file = nullptr;
    }
    if (log_file) {
        std::fputs("\nINTERACT\n", log_file);
        for (int i = 0; i < 39; i++) std::fputs("*-", log_file);
        std::fputs("*\n", log_file);
        std::fclose(log_file);
        log_file = nullptr;
    }
    tree_free();
}

void resume_shown() {
    text_setup();
    resume_shown_to = int(lptr - text_buf);
    game_to_keep = true;
}

void get_input(char *buf, int size) {
    if (!buf || size < 2) return;
    // 1. The prompt.
    if (!prompt_line || !prompt_line[0]) rebuild_prompt();
    extra_dwarvish = 0;
    // 2-3. The turn ends: its autosave, then its reply. The one command
    // of -y or -- is shown with the turn it plays.
    const run_kind run = the_run();
    end_turn(run != run_kind::one_command);
    // 4.
    upcase = 1;
    buf[0] = 0;
    bitmod('s', KV_QUESTION, 4);
    // 5. After the one command of -x, -y or --: save and stop.
    if (run == run_kind::restore_then_stop || run == run_kind::one_command_done) {
        if (!query_flag) value[0] = autosave();
        tree_free();
        fablet_exit(0);
    }
    // 6. The one command of -y or --. Its output is shown with the turn it
    // plays, but the words said so far (the turn a resume shows again) are
    // read into the recent words now, as a console flush would read them;
    // and the turn kept with the next autosave is the command's own.
    if (run == run_kind::one_command) {
        word_feed();
        text_setup();
        orl_skip = int(lptr - text_buf);
        copy_typed(buf, size_t(size), extcom);
        one_command_taken();
        game_to_keep = true;
        blank_controls(buf);
        blank_quotes(buf);
        log_printf("\nREPLY: %s\n", buf);
        return;
    }
    // 7.
    query_flag = 0;
    // 8-10. The command file, else the player's next command.
    if (!(com_file && from_command_file(buf, size))) the_display().read_command(buf, size);
    // 11. The log of a console game shows the prompt it read the line at.
    if (log_file && the_display().lines && prompt_line) {
        std::fputs(prompt_line, log_file);
        std::fflush(log_file);
    }
    // 12. A line that fills the buffer ends in a newline, in place of its
    // last byte, or of the whole character that byte is part of.
    buf[size - 1] = 0;
    if (std::strlen(buf) >= size_t(size - 2)) {
        const size_t n = whole_chars(buf, size_t(size - 2));
        buf[n] = '\n';
        buf[n + 1] = 0;
    }
    // 13.
    blank_controls(buf);
    blank_quotes(buf);
    // 14.
    log_printf("\nREPLY: %s\n", buf);
    // 15.
    empty_prompt();
    if (!query_flag) game_to_keep = true;
}
