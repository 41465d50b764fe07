// The program's outer frame: start-up in its fixed order, the main loop
// that runs the game's REPEAT chain once per turn, and shut-down.
#include "startup.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "config.h"
#include "display_hooks.h"
#include "fault.h"
#include "input.h"
#include "persist.h"
#include "platform.h"
#include "state.h"
#include "text.h"

int mode = MODE_BROWSER;     // how the game is played: MODE_BROWSER, MODE_CONSOLE, ...
char truname[80];            // the autosave's own name, "_zendry"
char *autoname = truname;    // the name the autosave and start-up restores use now
char odir[PATH_SIZE];        // the directory the program was started in, gone back to at the end
char *dump_name;             // the saved game named on the command line, or null
char *com_name;              // the command file replayed (-c), or null
char log_path[PATH_SIZE];    // the log file, empty for none
char extcom[PATH_SIZE];      // the one command of -y or --
int end_pause = 1;           // 1: the end of the game waits for Enter (-p)
const char *prog = "zendry";

void *orvalloc(int size) {
    void *p = size > 0 ? malloc(size_t(size)) : malloc(1);
    if (!p) {
        end_on_fault(1, stderr, "Failed to allocate a %d character memory chunk!\n", size);
    }
    return p;
}

void *orvrealloc(void *block, int size) {
    void *p = realloc(block, size > 0 ? size_t(size) : 1);
    if (!p) {
        end_on_fault(1, stderr, "Failed to extend a memory chunk to %d characters!\n", size);
    }
    return p;
}

void (*exit_hook)(int status) = nullptr;

void fablet_exit(int status) {
    if (exit_hook) exit_hook(status);
    fflush(stdout);
    exit(status);
}

// The autosave's files, by their extension, and the mark of a game ended
// while its files were being removed.
static void autosave_file(char (&name)[96], const char *ext) { snprintf(name, sizeof name, "%s.%s", truname, ext); }
static void ended_mark(char (&name)[96]) { snprintf(name, sizeof name, "%s-ended.orv", truname); }
static bool plain_file(const char *path) {
    struct stat st;
    return lstat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// Either copy of the autosave is a game a start would go on from, so the
// first step of removing them is the one that makes the end final: a copy
// is renamed to the ending's mark, which a start takes as a game ended
// (removing what is left of it, end_ending). Then the rest go, the mark
// last. A kill at any moment between leaves no game that comes back.
void zap_dump() {
    char orv[96], orl[96], orh[96], mark[96];
    autosave_file(orv, "orv");
    autosave_file(orl, "orl");
    autosave_file(orh, "orh");
    ended_mark(mark);
    if (plain_file(orv))
        rename_file(orv, mark);
    else if (plain_file(orl))
        rename_file(orl, mark);
    remove_file(orv);
    remove_file(orl);
    remove_file(orh);
    remove_file(mark);
}

void end_ending() {
    char mark[96];
    ended_mark(mark);
    if (plain_file(mark)) zap_dump();
}

// The game's files and its settings are kept only in a directory that is
// the player's own and that no other account can write in: elsewhere (a
// shared directory such as /tmp, where the home cannot be used) another
// account could plant a configuration that names the program to run, or
// links that the game's writes would follow. Such a directory is refused
// before any file is read or made in it.
static void refuse_unless_private_here() {
    const int why = unsafe_here();
    if (!why) return;
    char dir[PATH_SIZE];
    if (current_dir(dir, sizeof dir) != 0) snprintf(dir, sizeof dir, ".");
    end_on_fault(1, stderr,
                 "The game's files can't be kept in %s: %s. Set HOME to your own home directory, or start the "
                 "game from a folder of your own.\n",
                 dir, why == 1 ? "it belongs to another account" : "other accounts can write in it");
}

// Enters dir below the current directory, making it when it is missing. A
// directory reached through a link is said (the link is the player's to
// have made; where it leads is checked as any other directory).
static int enter_dir(const char *dir, bool make) {
    const bool link = is_link(dir);
    if (change_dir(dir) != 0 && !(make && make_dir(dir) == 0 && change_dir(dir) == 0)) return -1;
    if (link) {
        char to[PATH_SIZE];
        if (current_dir(to, sizeof to) != 0) snprintf(to, sizeof to, "?");
        report_fault(stderr, "(%s is a link: the game keeps its files in %s.)\n", dir, to);
    }
    return 0;
}

void gothere() {
    if (current_dir(odir, sizeof odir) != 0) odir[0] = 0;
    const char *home = home_dir();
    if (!home || change_dir(home) != 0) {
        report_fault(stderr, "(Cannot reach the home directory: the game's files stay in the current directory.)\n");
        refuse_unless_private_here();
        return;
    }
    if (enter_dir("fablet", false) != 0 && enter_dir("ablet", false) != 0 && enter_dir("fablet", true) != 0) {
        report_fault(stderr, "(Cannot make %s/fablet: the game's files stay in the home directory.)\n", home);
        refuse_unless_private_here();
        return;
    }
    refuse_unless_private_here();  // the per-user directory holds the configuration
    if (!is_there("fablet.conf")) make_conf();
    if (enter_dir(GAME_NAME, true) != 0) {
        report_fault(stderr, "(Cannot make %s/fablet/%s: the game's files stay in %s/fablet.)\n", home, GAME_NAME,
                     home);
        return;
    }
    refuse_unless_private_here();
}

// One game at a time in a game directory: a second program started on it
// would resume the same autosave, and whichever wrote last would wipe out
// the other's play. The lock is held until the program ends; a second start
// says so and ends before it touches any file. A lock that cannot be had
// (a folder the game cannot write in) is told, and play goes on.
static void claim_game_dir() {
    const int held = hold_lock(".");
    if (held == 0) return;
    const int err = errno;
    char dir[PATH_SIZE];
    if (current_dir(dir, sizeof dir) != 0) snprintf(dir, sizeof dir, ".");
    if (held == 1) {
        end_on_fault(1, stdout,
                     "The game is already running in %s (in another window or program): go back to it, or end it "
                     "before starting it again.\n",
                     dir);
    }
    report_fault(stdout,
                 "(The game can't make sure that it runs only once in %s: its lock can't be made there (%s). Don't "
                 "start it a second time there while it runs.)\n",
                 dir, err == EEXIST ? "every name for it is taken" : file_problem(err));
}

// The command file's first line gives the seed of the main sequence.
static void open_command_file() {
    if (!com_name || !*com_name) return;
    com_file = fopen(com_name, "rb");
    if (!com_file) end_on_fault(1, stdout, "Sorry, unable to open command file '%s'!\n", com_name);
    char line[4096];
    if (!fgets(line, sizeof line, com_file)) line[0] = 0;
    size_t stamp_len = strlen(VERSION_STAMP);
    long seed;
    if (strncmp(line, "Wiz: ", 5) == 0) {
        seed = clamp_atol(line + 5);
    } else if (strncmp(line, VERSION_STAMP, stamp_len) == 0) {
        seed = strlen(line) > stamp_len + 2 ? clamp_atol(line + stamp_len + 2) : 0;
    } else {
        end_on_fault(1, stdout, "%s: wrong questry version!\n", com_name);
    }
    seed %= 32768;
    if (seed < 0) seed += 32768;
    mainseed = int32_t(seed);
}

// A log name set here comes from the command line (-l, -x or the bare
// argument after the saved game) or from a LOG line that chose one; the
// configuration's "N" never cancels a name the command line gave.
// The log is opened as the game's other files are: only a plain file,
// never through a link (which another account could have pointed at a file
// of the player's, or at a place of its own choosing), and never waiting on
// a pipe. A log the game makes is the player's alone (0600), wherever it is
// named; one that is there already and is not the player's, or that others
// can read or write, is refused too: another account could have made it
// so, and read every command from it (one open to others may already be
// open in another account's process, so tightening its mode would not do).
// Each refusal is told to the player, and the game plays without a log.
static void open_log() {
    if (!log_path[0]) return;
    int fresh = conf[CONF_LOG] && strcmp(conf[CONF_LOG], "w") == 0;
    const int how = fresh ? O_WRONLY : O_RDWR | O_APPEND;
    // What stands at the name is looked at first: a device is never opened
    // (opening one may do something of its own).
    struct stat st = {};
    const bool other = lstat(log_path, &st) == 0 && !S_ISREG(st.st_mode);
    const int fd = other ? -1 : open(log_path, how | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    const int err = other  ? (S_ISLNK(st.st_mode) ? ELOOP : S_ISDIR(st.st_mode) ? EISDIR : ENODEV)
                    : fd < 0 ? (errno == ENXIO ? ENODEV : errno)
                             : 0;
    const char *why = nullptr;
    if (fd < 0 && (err == ELOOP || err == EISDIR || err == ENODEV))
        why = file_problem(err);
    else if (fd >= 0 && fstat(fd, &st) == 0 && !S_ISREG(st.st_mode))
        why = file_problem(S_ISDIR(st.st_mode) ? EISDIR : ENODEV);
    else if (fd >= 0 && st.st_uid != geteuid())
        why = "it belongs to another account";
    else if (fd >= 0 && (st.st_mode & 077) != 0)
        why = "other accounts can open it";
    if (why) {
        if (fd >= 0) close(fd);
        report_fault(stdout,
                     "(The log file %s is not kept: %s, and the log is only ever a plain file of the player's "
                     "alone. Name another file, or make this one a plain file yours alone.)\n",
                     log_path, why);
        return;
    }
    if (fd >= 0) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (fresh) (void)!ftruncate(fd, 0);
    }
    log_file = fd >= 0 ? fdopen(fd, fresh ? "wb" : "ab+") : nullptr;
    if (!log_file) {
        if (fd >= 0) close(fd);
        report_fault(stdout, "(Sorry, unable to open log file...)\n");
        return;
    }
    fprintf(log_file, "%s: %u\n", VERSION_STAMP, unsigned(mainseed));
}

int initialise() {
    open_command_file();
    gothere();
    claim_game_dir();
    remove_stale_temporaries();
    end_ending();
    read_conf();
    prompt_alloc();  // the console line holds two lines of the width now settled
    display_chosen();
    open_log();
    if (set_title() != 0) return 1;
    command_preset(nullptr);
    // No vocabulary entry needs its refno's sign mended here: the text
    // compiler refuses a negative refno.
    return 0;
}

// Show the last turn again after a resumed autosave: its transcript holds
// the output as it stood, so its bytes are appended unchanged.
static void replay_transcript() {
    for (char c : autosave_transcript()) outbyte_raw((unsigned char)c);
}

int fablet_main(int argc, char **argv) {
    // 1. Buffers.
    game_to_keep = false;
    text_setup();
    outbyte('\n');
    loop = 0;
    if (!word_buf) word_buf = btinit(nullptr);
    // 2. The autosave's base name.
    snprintf(truname, sizeof truname, "_%s", GAME_NAME);
    autoname = truname;
    // 3. The command line.
    starting_up = true;
    mode = MODE_BROWSER;
    if (argc > 0) prog = argv[0];
    int newgame = parse_args(argc, argv);
    // 4. Console geometry.
    if (Linlen == 0) Linlen = 32767;
    if (Screen == 0) Screen = 32767;
    Maxlen = Linlen - 2 * Margin;
    prompt_alloc();
    // 5. Pacing and margin only in the console with line editing.
    the_display().fit();
    // 6. Seed.
    if (mainseed == 0) mainseed = int32_t(now_seconds() & 0x7fffffff);
    mainseed %= 32768;
    rseed = mainseed;
    irand(1);
    // 7. A replay never resumes the autosave.
    if (com_name) newgame = 1;
    memset(&IMAGE, 0, sizeof IMAGE);
    // 8-16.
    if (initialise() != 0) end_on_fault(1, stdout, "Sorry, unable to set up the world.\n");
    starting_up = false;
    // A replayed command file fixes the seed: INIT draws from it too, so
    // that the replay sets up the same world as the game it was logged from.
    if (com_file) {
        rseed = mainseed;
        irand(1);
    }
    // 17.
    value[KV_HERE] = 195;
    value[KV_THERE] = 195;
    value[0] = 0;
    // 18. INIT, in every mode: a start that finds nothing to resume (a
    // one-command start among them) plays a new game, set up as any other.
    do {
        loop = 0;
        procs[1]();
    } while (loop > 1);
    // 19. Resume the autosave.
    int named = dump_name && *dump_name;
    const ptrdiff_t before_resume = lptr - text_buf;
    if (newgame == 0 && !named) special(SPECIAL_AUTORESTORE, &value[0]);
    bitmod('s', KV_QUESTION, 4);
    // 20. What the first turn starts from. A resume drops what INIT said,
    // but not what the resume itself said (that the last turn could not be
    // read): that goes before the resume notice.
    if (value[0] == SPECIAL_AUTORESTORE && !com_name) {
        const std::string resume_said(lptr - text_buf > before_resume ? text_buf + before_resume : lptr, lptr);
        zap_text();
        for (char c : resume_said) outbyte_raw((unsigned char)c);
        say(0, 3495, 0);
        replay_transcript();
        resume_shown();
    } else if (the_run() == run_kind::restore_then_stop && named) {
        autoname = dump_name;
        special(SPECIAL_START_RESTORE, &value[0]);
        autoname = truname;
    } else if (the_run() == run_kind::one_command) {
        special(SPECIAL_AUTORESTORE, &value[0]);
    } else if (named) {
        value[KV_COMMAND_STATUS] = -1;
        value[KV_ARG3] = -1;
        command_preset(dump_name);
        copy_typed(arg2_word, WORD_SIZE, dump_name);
    } else {
        command_preset(nullptr);
    }
    // 21. The main loop.
    for (;;) {
        loop = 0;
        if (quitting) break;
        rseed = mainseed;
        irand(1);
        mainseed = rseed;
        rseed = mainseed ^ 0xFF;
        procs[2]();
    }
    // Shut-down. The end has been told: the game is over, and its autosave
    // goes before the pause, so that a hang-up or a kill while the game
    // waits there never brings the ended game back.
    retire_autosave();
    if (end_pause) {
        say(0, 3501, 0);
        get_input(comline, COMLINE_SIZE - 1);
        printf("\n");
    } else if (text_len > 0) {
        outbuf(1);
        printf("\n");
    }
    close_files();
    zap_dump();
    if (odir[0]) change_dir(odir);
    fflush(stdout);
    return 255;
}
