// What the kernel asks of the display that shows the game (display/): the
// hooks it calls at each step of a turn, the choice of display and of the
// kind of run, the saved-game listing and the console's pace. The kernel
// knows the display by these alone; the rest of the display (its sockets,
// the page, the console's geometry) is display/display.h.
#pragma once

// What the game said since the output was last flushed, as the kernel
// hands it to the display: the text with the output's own control bytes
// (kernel/text.h: centred sections, tags, hard spaces, joins), whether a
// question waits on its last line, and how compact its layout is. The
// console shows it as the lines the kernel has laid out (the log's too);
// the page makes its own markup of it (markup.cpp).
struct said {
    const char *text;  // its first byte (a trailing run of blanks and newlines shrunk to one)...
    const char *end;   // ...and the byte past its last
    bool question;     // its last line is unfinished: the answer is typed on it
    int compact;       // blank lines left out: 0 none, 1 the one after a reply, 2 those inside it too
    bool last;         // the run's last words (its end, or a fault that ends it): no command is asked for
    bool over;         // the game is over
};

// What the kernel asks of a display: the console (console.cpp: plain
// standard input and output, or the terminal with line editing, margin,
// pace and pager) and the page (page.cpp) each provide one.
struct display {
    // Replies are lines of text on the console (the log is laid out as the
    // console's lines are); else they are the page's HTML.
    bool lines;
    // At start-up, once the command line is read: the margin and the pace
    // the display keeps (the console with line editing alone has them).
    void (*fit)();
    // Before the first reply: the output buffer made and the display set up
    // (the console starts a line; the page starts the browser and is served).
    void (*open)();
    // What the game said, to the player: the console shows the lines the
    // kernel laid out of it; the page makes its markup, frames it with the
    // letter that says what kind of reply it is and sends it.
    void (*show)(const said &what);
    // Where the turn's transcript starts: what was said before it is shown
    // now (console), or marked as said before the transcript (page).
    void (*transcript_starts)();
    // The turn has ended and its autosave is written: the console shows the
    // reply now; the page's reply is the answer to the request it holds, and
    // goes as the next command is read from it.
    void (*turn_ends)();
    // A command file is about to be read, and a command read from it (line
    // as read, command as it follows "REPLY: ") has been shown.
    void (*replay_begins)();
    void (*replayed)(const char *line, const char *command);
    // The next command from the player into buf (size bytes); at the end of
    // the console's input the program ends.
    void (*read_command)(char *buf, int size);
    // One line of a reply has been shown on the console, after is the
    // output still to come: 1 when the player asked to drop the rest.
    int (*line_shown)(const char *after);
    // A command is about to be read, or has just been: the player has seen
    // what was shown, and the console's pager counts its lines afresh (the
    // displays without a pager do nothing).
    void (*pager_reset)();
    // A request of the player's is held open that a last answer can still
    // go on (the page's; the console has none).
    bool (*request_held)();
};

// The choice made by the command line and the configuration (choice.cpp,
// the one place that reads `mode`): the display that shows the game, and
// the kind of run.
const display &the_display();
enum class run_kind {
    play,               // play on until the game ends or the input does
    restore_then_stop,  // -x: restore the game named, save it as the autosave, stop
    one_command,        // -y, --: play the command of the command line...
    one_command_done,   // ...then save and stop at the next input
};
run_kind the_run();
void one_command_taken();  // the one command has been read
// Whether a BROWSER line of the configuration may still choose the display:
// not after -C, nor in a one-command run.
bool configuration_may_choose();
// The display chosen, once the configuration is read: the plain console
// that BROWSER NONE chose starts on a line of its own.
void display_chosen();

// The saved-game listing and console pacing (saved.cpp).
int process_saved(int n, char *name);
void my_usleep(int ms);
