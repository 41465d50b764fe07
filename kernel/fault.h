// Fault reports: every fault the program meets, at start-up or in play, is
// told by the functions here, and a fault that ends the run ends it here.
#pragma once

#include <cstdio>

// Reports a fault (play goes on). `to` is the stream the report is written
// to and flushed on (the standard output or error); null puts it into the
// game's output text and the log instead, where the player sees it in its
// place among the turn's replies. In browser play a report written to a
// stream goes into the game's output too, so that it reaches the page;
// before the world is set up there is no page yet, and it goes only to its
// stream.
void report_fault(FILE *to, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// Reports a fault as report_fault does, then ends the program with status
// (never 0: the run failed). In browser play, when the page waits on a
// request, the report goes to it as the game's last answer first.
[[noreturn]] void end_on_fault(int status, FILE *to, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

// True from the program's start until the world is set up.
extern bool starting_up;
