// The command line: parse_args reads the program's arguments once at
// start-up, before the configuration file, and stores what it sets into the
// configuration slots so that the file cannot override it.
#include "config.h"
#include "fault.h"
#include "platform.h"
#include "startup.h"
#include "text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The null entry marks where print_usage prints the log option's line, which needs GAME_NAME
// filled in; the range-for walks the whole array, so no terminating null is needed.
static const char *const usage_lines[] = {
    "    -n                  force a new game (ignore an aborted one)\n",
    "   [-r]<dumpfile>       restore game from dump\n",
    nullptr,  // the log line, which names the game
    "    -C                  Force console (non-browser) display\n",
    "    -B[browser]         Force display through browser (default)\n",
    "    -b[0|1|all]         invert or specify blank line suppression level\n",
    "    -p[0|1]             invert or specify pausing before exit\n",
    "    -c<cmdfile>         replay the commands of a log file as a new game\n",
    "    -x <dumpfile>       restore game from dump, show it and exit\n",
    "    -y <command>        play one command in the aborted game and exit\n",
    "    -- <command>        the same as -y\n",
    "\nThese options force console mode display:\n",
    "    -j[0|1]             invert or specify right-justification of text\n",
    "    -s<W>.<H>[.<M>]     set screen size and margin\n",
    "    -o[<baudrate>]      set output speed for authentic retro experience\n",
    "                        (e.g. 110, 300, 600, 1200, 2400 or 4800)\n\n",
    "Two information only options:\n",
    "    -v                  print version info and exit\n",
    "    -h                  print this usage summary\n\n",
};

// Declared noreturn and ended through fablet_exit(0), so case 'v' in parse_args needs no break.
[[noreturn]] static void print_version() {
    printf("%s.\n", VERSION_STAMP);
    printf("Fablet style %d\n", 12);
    printf("Weaver translator version %s.\n", "12.50, 28 Apr 2025");
    printf("Fablet kernel version %s.\n", "12.93, 31 Oct 2026");
    printf("Text database preloaded into the executable.\n");
    fablet_exit(0);
}

// prog comes from argv[0], set at the top of parse_args before any option is read.
[[noreturn]] static void print_usage() {
    printf("\nUsage: %s [options]\n\nOptions:\n", prog);
    for (const char *line : usage_lines) {
        if (line)
            fputs(line, stdout);
        else
            printf("    -l[<logfile>]       log the game (by default in ~/fablet/%s/)\n", GAME_NAME);
    }
    fablet_exit(0);
}

// An option is one letter; "--l" is -l, but a word after two dashes
// ("--log", "--restore", "--new-game=x") is no option of ours and, read as a
// letter with a value, would make files named after the rest of the word.
static bool word_option(const char *arg) {
    // Only a dash word of two or more letters, counted up to any '=', is refused: "--l" has one
    // letter and passes as -l, "--new-game=x" counts eight and is refused, and "--" alone counts
    // none and reaches the switch as the letter '-'. A digit anywhere, as in "--2", also lets it
    // through.
    if (arg[0] != '-' || arg[1] != '-') return false;
    const char *p = arg + 2;
    int letters = 0;
    for (; *p && *p != '='; p++, letters++)
        if (!isalpha((unsigned char)*p) && *p != '-') return false;
    return letters >= 2;
}

// Declared noreturn, so parse_args reads no further argument after a refused word.
[[noreturn]] static void refuse(const char *arg) {
    end_on_fault(1, stderr,
                 "Unknown option '%s': options are single letters after one dash, such as -l\n"
                 "or -C; '%s -h' lists them.\n",
                 arg, prog);
}

// Skips what clamp_atol reads of s (blanks, a sign, digits).
static const char *skip_number(const char *s) {
    while (isspace((unsigned char)*s)) s++;
    // For "80.24.2" this returns the pointer at ".24.2", the separator set_screen then steps over.
    if (*s == '+' || *s == '-') s++;
    while (isdigit((unsigned char)*s)) s++;
    return s;
}

// -s W.H.M: line length, screen height and margin; each part out of range is
// ignored on its own.
static void set_screen(const char *val) {
    char num[16];
    // A width of 0, whether written as 0 or unreadable, means the widest line, 32767.
    long w = clamp_atol(val);
    if (w == 0) w = 32767;
    if (w >= 16 && w <= 32767) {
        Linlen = int(w);
        snprintf(num, sizeof num, "%ld", w);
        store_conf(CONF_LINELEN, num);
    }
    const char *p = skip_number(val);
    // A value with no separator sets only the width. Otherwise p++ steps over exactly one
    // character, whatever it is.
    if (!*p) return;
    p++;
    long h = clamp_atol(p);
    if (h == 0) h = 32767;
    if (h >= 16 && h <= 32767) {
        Screen = int(h);
        snprintf(num, sizeof num, "%ld", h);
        store_conf(CONF_HEIGHT, num);
    }
    p = skip_number(p);
    if (*p) {
        p++;
        long m = clamp_atol(p);
        // For "-s80.24.2": width 80, height 24, then margin 2 < (80-16)/2 = 32, so it is taken and
        // Maxlen becomes 76. The bound uses Linlen as it now stands, which is the earlier width if
        // this width was out of range.
        if (m >= 0 && m < (Linlen - 16) / 2) {
            Margin = int(m);
            snprintf(num, sizeof num, "%ld", m);
            store_conf(CONF_MARGIN, num);
        }
    }
    Maxlen = Linlen - 2 * Margin;
}

// -o rate: characters per second, cut down to the nearest step reached.
static void set_pacing(const char *val) {
    static const int steps[] = {960, 480, 240, 120, 60, 30};
    if (!*val) {
        cps = 30;
        return;
    }
    // The rate is divided by ten to give characters per second, then the largest step it reaches
    // is taken: 1200 gives 120, 2000 gives 200 and so 120, and 110 gives 11, below every step, so
    // cps stays 11.
    long c = clamp_atol(val) / 10;
    cps = 11;
    for (int step : steps) {
        if (c >= step) {
            cps = step;
            break;
        }
    }
}

// -l: the log, relative to the directory the program started in.
static void set_log(const char *val) {
    std::string path;
    if (!*val) {
        path = std::string(GAME_NAME) + ".log";
    } else if (*val == PATH_SEP) {
        path = val;
    } else {
        char start[PATH_SIZE];
        // If the start directory cannot be read, the path stays relative.
        if (current_dir(start, sizeof start) == 0 && start[0]) {
            path = start;
            if (path.back() != PATH_SEP) path += PATH_SEP;
        }
        path += val;
    }
    // A value naming a directory gets GAME_NAME.log inside it. An empty value is left as the bare
    // file name.
    if (*val && is_directory(path.c_str())) path += PATH_SEP + std::string(GAME_NAME) + ".log";
    snprintf(log_path, PATH_SIZE - 1, "%s", path.c_str());
    store_conf(CONF_LOG, "ab+");
}

// -y and --: the one command, made of the value and every argument left.
static void set_command(const char *val, int argc, char **argv, int next) {
    snprintf(extcom, PATH_SIZE - 1, "%s", val);
    for (int j = next; j < argc; j++) {
        size_t len = strlen(extcom);
        size_t need = strlen(argv[j]) + 2;
        // need counts the joining space and the terminator. An argument that does not fit is
        // skipped, but a shorter one after it can still be added.
        if (PATH_SIZE - 1 - len < need) continue;
        extcom[len] = ' ';
        strcpy(extcom + len + 1, argv[j]);
    }
}

int parse_args(int argc, char **argv) {
    int new_game = 0;
    int bare_log_seen = 0;
    compact[0] = 'N';
    compact[1] = 0;
    log_path[0] = 0;
    if (argc > 0) prog = argv[0];

    for (int i = 1; i < argc; i++) {
        char *arg = argv[i];
        // The first bare argument is the dump. The second sets the log only if -l has not already
        // set one. Any further bare arguments are ignored.
        if (arg[0] != '-') {
            // Bare arguments: the saved game, then the log.
            if (!dump_name) {
                dump_name = arg;
            } else if (!bare_log_seen) {
                bare_log_seen = 1;
                if (!log_path[0]) snprintf(log_path, PATH_SIZE - 1, "%s", arg);
            }
            continue;
        }
        if (word_option(arg)) refuse(arg);
        char *p = arg + 1;
        // "--x" is read as -x; "--" alone keeps p on the second dash, which makes it the -y alias.
        if (*p == '-' && p[1]) p++;
        char letter = *p;
        char *val = letter ? p + 1 : p;
        // Allows the "-l=file" form.
        if (*val == '=') val++;
        // Only these letters take their value from the next argument, and only when it does not
        // start with '-'. The file after -x therefore arrives as a bare argument and becomes
        // dump_name.
        if (!*val && letter && strchr("Brclso", letter) && i + 1 < argc && argv[i + 1][0] != '-')
            val = argv[++i];
        // Lowercasing lets -bY, -bA and -pN match the same cases as their lowercase forms.
        char v0 = char(isupper((unsigned char)val[0]) ? tolower((unsigned char)val[0]) : val[0]);

        switch (letter) {
        case 'n':
            new_game = 1;
            break;
        case 'r':
            if (*val) dump_name = val;
            break;
        case 'c':
            com_name = val;
            break;
        case 'l':
            set_log(val);
            break;
        case 'C':
            mode = MODE_CONSOLE;
            html_ok = 0;
            break;
        case 'B':
            mode = MODE_BROWSER;
            if (*val && !check_browser(val)) {
                end_on_fault(1, stderr,
                             "No browser program '%s' was found (-B). Name a browser that exists, or play\n"
                             "in the console with -C.\n",
                             val);
            }
            break;
        case 'b':
            // A bare -b flips between 'Y' and 'N', starting from 'N', so one -b gives 'Y'. A value
            // of 0/n, 1/y or 2/a replaces the flip.
            compact[0] = compact[0] == 'Y' ? 'N' : 'Y';
            if (v0 == '0' || v0 == 'n')
                compact[0] = '0';
            else if (v0 == '1' || v0 == 'y')
                compact[0] = '1';
            else if (v0 == '2' || v0 == 'a')
                compact[0] = '2';
            handle_token('c', CONF_COMPACT, compact, 0, &compress);
            break;
        case 'p':
            if (v0 == '0' || v0 == 'n')
                end_pause = 0;
            else if (v0 == '1' || v0 == 'y')
                end_pause = 1;
            else
                end_pause = !end_pause;
            break;
        case 'j':
            if (v0 == '0' || v0 == 'n')
                justify = 0;
            else if (v0 == '1' || v0 == 'y')
                justify = 1;
            else
                justify = !justify;
            store_conf(CONF_JUSTIFY, justify ? "Y" : "N");
            mode = MODE_CONSOLE;  // the options of the console's layout give line editing
            break;
        case 's':
            set_screen(val);
            mode = MODE_CONSOLE;
            break;
        case 'o':
            set_pacing(val);
            mode = MODE_CONSOLE;
            break;
        case 'v':
            // No break is needed: print_version and print_usage never return.
            print_version();
        case 'h':
            print_usage();
        case 'x':
            mode = MODE_RESTORE_STOP;
            // -x logs to GAME_NAME.log only when no log has been named earlier.
            if (!log_path[0]) {
                snprintf(log_path, PATH_SIZE - 1, "%s.log", GAME_NAME);
                store_conf(CONF_LOG, "ab+");
            }
            break;
        case 'y':
        case '-':
            mode = MODE_ONE_COMMAND;
            set_command(val, argc, argv, i + 1);
            // Setting i to argc ends the loop, since set_command has already taken every remaining
            // argument into the command.
            i = argc;
            break;
        default:
            // Unknown single letters are passed over in silence; only dash words are refused.
            break;
        }
    }
    return new_game;
}
