// Fault reports: one function tells a fault where it belongs (a stream, or
// the game's output and the log) and, in browser play, to the page; another
// does so and ends the run with a failing status.
#include "fault.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "display.h"
#include "input.h"
#include "startup.h"
#include "state.h"
#include "text.h"

bool starting_up = false;

namespace {

// The report's text, whatever its length.
std::string format(const char *fmt, va_list ap) {
    va_list again;
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, again);
    va_end(again);
    std::string msg(n > 0 ? size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(msg.data(), msg.size() + 1, fmt, ap);
    return msg;
}

void report(FILE *to, const char *msg) {
    if (to) {
        std::fputs(msg, to);
        std::fflush(to);
        // In the browser the player sees the page, not the terminal the
        // game was started from.
        if (the_display().lines || starting_up) return;
    }
    outstr(msg);
    if (to) return;
    if (log_file) std::fputs(msg, log_file);
}

}  // namespace

void report_fault(FILE *to, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const std::string msg = format(fmt, ap);
    va_end(ap);
    report(to, msg.c_str());
}

void end_on_fault(int status, FILE *to, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const std::string msg = format(fmt, ap);
    va_end(ap);
    report(to, msg.c_str());
    // The page's waiting request gets the report as the game's last answer;
    // a fault met while that answer is made ends the run at once.
    static bool ending = false;
    if (!ending && !starting_up && !the_display().lines && obuf && wsock >= 0) {
        ending = true;
        quitting = 1;
        outbuf(1);
        ending = false;
    }
    fablet_exit(status);
}
