// Fault reports: one function tells a fault where it belongs (a stream, or
// the game's output and the log) and, in browser play, to the page; another
// does so and ends the run with a failing status.
#include "fault.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "display_hooks.h"
#include "input.h"
#include "startup.h"
#include "state.h"
#include "text.h"

bool starting_up = false;

namespace {

// Set while a report goes into the game's output: a fault met on the way
// (no memory left for the output) is told on its stream alone.
bool reporting = false;

void report(FILE *to, const char *msg) {
    if (to) {
        std::fputs(msg, to);
        std::fflush(to);
        // In the browser the player sees the page, not the terminal the
        // game was started from.
        if (the_display().lines || starting_up) return;
    }
    if (reporting) return;
    struct in_report {
        in_report() { reporting = true; }
        ~in_report() { reporting = false; }
    } guard;
    outstr(msg);
    if (!to && log_file) std::fputs(msg, log_file);
}

// The report's text, whatever its length; one that fits a small buffer
// takes no memory from the heap (the fault may be that there is none).
void report_formatted(FILE *to, const char *fmt, va_list ap) {
    char small[1024];
    va_list again;
    va_copy(again, ap);
    const int n = std::vsnprintf(small, sizeof small, fmt, ap);
    if (n >= 0 && size_t(n) < sizeof small) {
        va_end(again);
        report(to, small);
        return;
    }
    std::string msg(n > 0 ? size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(msg.data(), msg.size() + 1, fmt, again);
    va_end(again);
    report(to, msg.c_str());
}

}  // namespace

void report_fault(FILE *to, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    report_formatted(to, fmt, ap);
    va_end(ap);
}

void end_on_fault(int status, FILE *to, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    report_formatted(to, fmt, ap);
    va_end(ap);
    // The page's waiting request gets the report as the game's last answer;
    // a fault met while that answer is made ends the run at once.
    static bool ending = false;
    if (!ending && !starting_up && obuf && the_display().request_held()) {
        struct last_answer {
            last_answer() { ending = true; }
            ~last_answer() { ending = false; }
        } guard;
        quitting = 1;
        outbuf(1);
    }
    fablet_exit(status);
}
