// The choice of display and of the kind of run: `mode`, as the command line
// and the configuration set it, is read here and nowhere else.
#include "display.h"

#include <cstdio>

#include "startup.h"
#include "text.h"

const display &the_display() {
    if (mode == MODE_BROWSER) return page_display;
    if (mode == MODE_CONSOLE) return line_console;
    return plain_console;
}

run_kind the_run() {
    switch (mode) {
    case MODE_RESTORE_STOP: return run_kind::restore_then_stop;
    case MODE_ONE_COMMAND: return run_kind::one_command;
    case MODE_ONE_DONE: return run_kind::one_command_done;
    default: return run_kind::play;
    }
}

void one_command_taken() { mode = MODE_ONE_DONE; }

bool configuration_may_choose() { return mode == MODE_BROWSER || mode == MODE_PLAIN; }

void display_chosen() {
    if (mode == MODE_PLAIN) std::printf("\n%*s", Margin, "");
}
