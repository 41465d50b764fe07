// The configuration file "fablet.conf": the setting slots (the first value
// stored wins) and the table of settings that the reading of the file, the
// built-in defaults and the default file written on a first run are all
// made from; tokenising the file and the browser look-up.
#include "config.h"
#include "display_hooks.h"
#include "fault.h"
#include "platform.h"
#include "startup.h"
#include "text.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

char *conf[NCONF];          // the settings by slot: null unset, else an owned copy; the first stored wins
int browser_timeout = 100;  // seconds the page may stay silent: the keep-alive interval plus its grace

static const char *const DEFAULT_BROWSER = "xdg-open";
static const char *const CONF_NAME = "fablet.conf";
static const char *const USER_DIR = "fablet";

// The defaults that the start-up finds: the browser named by the BROWSER
// variable, and the justification and compaction the command line left.
static const char *browser_fallback() {
    const char *env = getenv("BROWSER");
    return env && *env ? env : DEFAULT_BROWSER;
}
static const char *justify_fallback() { return justify ? "Y" : "N"; }
static const char *compact_fallback() { return compact; }

// The settings, in the order of the default file. A row is all there is to
// a setting: the words that choose it, how its value is read and held, its
// default, and its line in the default file with the comment lines above it.
// The default file says each default as a player writes it.
constexpr conf_setting SETTINGS[] = {
    {.slot = CONF_BROWSER, .key = "BROWSER", .names = nullptr, .reader = conf_reader::browser,
     .fallback_from = browser_fallback, .line = "BROWSER DEFAULT", .comment = "Use my default browser",
     .above = "#\n"
              "# The values given below are the defaults that a game uses when this\n"
              "# file does not set them. Options given on the command line override\n"
              "# the settings of this file.\n"
              "#\n"
              "# The game is shown in your default web browser. Another browser may\n"
              "# be named by the full path of its program; quote the path when it\n"
              "# contains spaces, as in this example:\n"
              "#\n"
              "#  BROWSER WINDOWS \"/opt/Web Browser/bin/browser\"\n"
              "#\n"
              "#\n"},
    {.slot = CONF_BACKGROUND, .key = "COLOUR", .names = "BACKGROUND BG", .reader = conf_reader::colour,
     .fallback = "#d0e0ff", .line = "COLOUR BACKGROUND  \\#d0e0ff", .comment = "Pale blue is the default background",
     .above = "#\n"
              "# Colours may be given by name (black, red, navy ...) or as hex RGB\n"
              "# codes. An RGB code must be prefixed with a backslash or quoted, as\n"
              "# otherwise its # would start a comment.\n"
              "# COLOR is accepted as well as COLOUR.\n"
              "#\n"},
    {.slot = CONF_TEXT, .key = "COLOUR", .names = "TEXT FG", .reader = conf_reader::colour, .fallback = "black",
     .line = "COLOUR TEXT           black", .comment = "Default output text colour"},
    {.slot = CONF_PROMPT, .key = "COLOUR", .names = "PROMPT", .reader = conf_reader::colour, .fallback = "red",
     .line = "COLOUR PROMPT           red", .comment = "Make prompt lines red"},
    {.slot = CONF_SURROUND, .key = "COLOUR", .names = "SURROUND", .reader = conf_reader::colour,
     .fallback = "#222222", .line = "COLOUR SURROUND    \"#222222\"", .comment = "Dark grey default for surround"},
    {.slot = CONF_DEBUG, .key = "COLOUR", .names = "DEBUG DBG", .reader = conf_reader::colour, .fallback = "blue"},
    {.slot = CONF_BORDER, .key = "SHOW", .names = "BORDER", .reader = conf_reader::yes_no, .fallback = "Y",
     .line = "SHOW BORDER   Yes", .comment = "Show the command area border",
     .above = "#\n"
              "# SHOW BUTTON says whether the page has a button that submits the\n"
              "# command typed.\n"
              "# SHOW COMPACT sets how blank lines of the output are suppressed:\n"
              "# None keeps them all, Some drops some of them, All drops them all,\n"
              "# and Default accepts whatever the game defaults to.\n"
              "# SHOW HISTORY sets how many of the last commands and responses the\n"
              "# page keeps (at most 2000).\n"
              "#\n"},
    {.slot = CONF_BUTTON, .key = "SHOW", .names = "BUTTON", .reader = conf_reader::yes_no, .fallback = "Y",
     .line = "SHOW BUTTON   Yes", .comment = "Show the submit button"},
    {.slot = CONF_COMPACT, .key = "SHOW", .names = "COMPACT", .reader = conf_reader::level, .mirror = &compress,
     .fallback_from = compact_fallback, .line = "SHOW COMPACT  Default",
     .comment = "Accept whatever the game defaults to"},
    {.slot = CONF_HISTORY, .key = "SHOW", .names = "HISTORY COMMANDS", .reader = conf_reader::positive,
     .limit = 2000, .fallback = "200", .line = "SHOW HISTORY  200",
     .comment = "Show up to 200 last commands and responses"},
    {.slot = CONF_WIDTH, .key = "SHOW", .names = "WIDTH", .reader = conf_reader::positive, .limit = -500,
     .fallback = "700", .line = "SHOW WIDTH    700", .comment = "Set display area width to 700 pixels"},
    {.slot = CONF_LOG, .key = "LOGFILE", .names = nullptr, .reader = conf_reader::log, .fallback = "ab+",
     .line = "LOGFILE NONE", .comment = "No logfile",
     .above = "#\n"
              "# The log of a game may be OFF, NO, NONE, WRITE or APPEND. WRITE and\n"
              "# APPEND may be followed by the name of a file or of a directory;\n"
              "# WRITE starts the log afresh and APPEND adds to it. By default the\n"
              "# log is named after the game and kept in the game's own directory\n"
              "# under the fablet directory of your home directory, for example\n"
              "# ~/fablet/zendry/zendry.log\n"
              "#\n"},
    // TIMEOUT lines choose their setting by the beginning of the second word
    // (LINE_KINDS).
    {.slot = CONF_INVOKE, .key = "TIMEOUT", .names = "INV", .reader = conf_reader::positive, .limit = -20,
     .fallback = "45", .line = "TIMEOUT INVOCATION  45", .comment = "Up to 45 seconds to fully invoke browser",
     .above = "#\n"
              "# If the browser is slow to show the game, or the game seems to stop\n"
              "# responding, try larger TIMEOUT values: INVOCATION is the time the\n"
              "# browser may take to start, KEEPALIVE the interval between the page's\n"
              "# pings, and GRACETIME the time allowed for a late ping.\n"
              "#\n"},
    {.slot = CONF_KEEPALIVE, .key = "TIMEOUT", .names = "KEEP", .reader = conf_reader::positive, .limit = -1,
     .fallback = "2", .line = "TIMEOUT KEEPALIVE    2", .comment = "Keep-alive pings every 2 seconds"},
    {.slot = CONF_GRACE, .key = "TIMEOUT", .names = "GRACE", .reader = conf_reader::positive, .limit = -2,
     .fallback = "2", .line = "TIMEOUT GRACETIME    2", .comment = "Grace time for delayed pings"},
    {.slot = CONF_JUSTIFY, .key = "LAYOUT", .names = "JUSTIFY", .reader = conf_reader::yes_no_default,
     .mirror = &justify, .fallback_from = justify_fallback, .line = "LAYOUT JUSTIFY DEFAULT",
     .comment = "Accept game's default",
     .above = "#\n"
              "# Layout of the text in a console window (when no browser is used).\n"
              "# JUSTIFY may be Yes, No or Default.\n"
              "#\n"},
    {.slot = CONF_MARGIN, .key = "LAYOUT", .names = "MARGIN", .reader = conf_reader::count, .limit = 5,
     .mirror = &Margin, .fallback = "1", .line = "LAYOUT MARGIN        1", .comment = "Left and right text margin"},
    {.slot = CONF_LINELEN, .key = "LAYOUT", .names = "WIDTH", .reader = conf_reader::positive, .limit = -30,
     .mirror = &Linlen, .fallback = "80", .line = "LAYOUT WIDTH        80",
     .comment = "Console window width in columns"},
    {.slot = CONF_HEIGHT, .key = "LAYOUT", .names = "HEIGHT", .reader = conf_reader::positive, .mirror = &Screen,
     .fallback = "24", .line = "LAYOUT HEIGHT       24", .comment = "Console window height in lines"},
};

// Every slot has one row.
constexpr bool one_row_a_slot() {
    for (int slot = 0; slot < NCONF; slot++) {
        int rows = 0;
        for (const conf_setting &s : SETTINGS) rows += s.slot == slot;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(one_row_a_slot(), "each setting slot needs one row of SETTINGS");

// The console's text width, after the layout has changed.
static void fit_layout() { Maxlen = Linlen - 2 * Margin; }

// What each kind of line does to its words before the table chooses a
// setting: the key's other spelling, whether a value must follow (a line
// without one is passed over), the case the second and third words are
// compared in ('u' raised, 'l' lowered, 0 as written), whether the second
// word chooses by its beginning, and what follows every such line.
struct line_kind {
    const char *key, *also;
    bool needs_value;
    char second, third;
    bool by_beginning;
    void (*then)();
};
static const line_kind LINE_KINDS[] = {
    {"LOGFILE", "LOG", false, 'u', 0, false, nullptr},   {"LAYOUT", nullptr, true, 0, 'u', false, fit_layout},
    {"BROWSER", nullptr, false, 0, 0, false, nullptr},   {"COLOUR", "COLOR", true, 'u', 'l', false, nullptr},
    {"SHOW", nullptr, true, 'u', 'u', false, nullptr},   {"TIMEOUT", nullptr, true, 'u', 0, true, nullptr},
};

// The default file's first and last lines.
static const char *const DEFAULT_FILE_HEAD = "##################### Config file for Fablet games ####################";
static const char *const DEFAULT_FILE_TAIL = "#\n"
                                             "############################# End of file #############################\n";
static const size_t COMMENT_COLUMN = 33;  // where the comment of a setting's line begins

// Decimal conversion in the manner of atoi (leading blanks, a sign, digits
// up to the first non-digit), clamped to the int range instead of
// overflowing.
long clamp_atol(const char *s) {
    while (isspace((unsigned char)*s)) s++;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    long long v = 0;
    for (; isdigit((unsigned char)*s); s++)
        if (v <= INT_MAX) v = v * 10 + (*s - '0');
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return long(v);
}

// True when s holds digits where clamp_atol reads them.
static bool is_number(const char *s) {
    while (isspace((unsigned char)*s)) s++;
    if (*s == '+' || *s == '-') s++;
    return isdigit((unsigned char)*s);
}

static void raise(char *s) {
    for (; s && *s; s++) *s = char(toupper((unsigned char)*s));
}

static void lower(char *s) {
    for (; s && *s; s++) *s = char(tolower((unsigned char)*s));
}

static bool begins(const char *s, const char *prefix) {
    return strncmp(s, prefix, strlen(prefix)) == 0;
}

void store_conf(int slot, const char *src) {
    if (conf[slot]) return;
    size_t len = strlen(src);
    if (*src == '\\') {
        src++;
        len--;
    } else if (*src == '\'') {
        src++;
        len--;
        if (len > 0 && src[len - 1] == '\'') len--;
    }
    char *copy = (char *)orvalloc(int(len + 1));
    memcpy(copy, src, len);
    copy[len] = 0;
    conf[slot] = copy;
}

void handle_token(char kind, int slot, const char *token, int limit, int *out) {
    if (conf[slot]) return;
    switch (kind) {
    case 'p':
    case 'n': {
        if (!is_number(token)) return;
        long v = clamp_atol(token);
        if (kind == 'p' ? v <= 0 : v < 0) return;
        if (limit > 0 && v > limit) v = limit;
        if (limit < 0 && v < -long(limit)) v = -long(limit);
        if (out) *out = int(v);
        char num[16];
        snprintf(num, sizeof num, "%ld", v);
        store_conf(slot, num);
        break;
    }
    case 'b': {
        int yes;
        if (*token && strchr("T1Y", *token))
            yes = 1;
        else if (begins(token, "ON"))
            yes = 1;
        else if (*token && strchr("F0N", *token))
            yes = 0;
        else if (begins(token, "OF"))
            yes = 0;
        else
            return;
        if (out) *out = yes;
        store_conf(slot, yes ? "Y" : "N");
        break;
    }
    case 'c': {
        int level;
        char c = *token;
        if (!c)
            return;
        else if (strchr("NF0", c))
            level = 0;
        else if (strchr("PS1", c))
            level = 1;
        else if (strchr("YTA2", c))
            level = 2;
        else if (strchr("D?", c)) {
            level = out ? *out : 0;
            if (level < 0) level = 0;
            if (level > 2) level = 2;
        } else
            return;
        if (out) *out = level;
        char digit[2] = {char('0' + level), 0};
        store_conf(slot, digit);
        break;
    }
    default:
        break;
    }
}

void parse_line(char *line, char **t1, char **t2, char **t3) {
    char **tokens[3] = {t1, t2, t3};
    for (char **t : tokens) *t = nullptr;
    char *p = line;
    for (int n = 0; n < 3;) {
        while (*p == ' ' || *p == '\t') p++;
        if (!*p || *p == '\n' || *p == '#') return;
        char *start;
        if (*p == '"' || *p == '\'') {
            char quote = *p++;
            start = p;
            while (*p && *p != '\n' && *p != quote) p++;
        } else {
            if (*p == '\\') p++;
            start = p;
            if (*p) p++;  // the first character belongs to the token, even a "#"
            while (*p && *p != ' ' && *p != '\t' && *p != '#' && *p != '\n') p++;
        }
        *tokens[n++] = start;
        // The end of the line ends the scan; any other end is cut and passed.
        if (!*p) return;
        *p++ = 0;
    }
}

// Chooses the log named by a LOG line's optional path. A path that is
// neither a folder nor a plain file (a pipe, a socket, a device) keeps no
// log, but is named all the same: the log's opening refuses it and tells
// the player why, as it does for -l.
static void choose_log(const char *path) {
    if (!path) {
        snprintf(log_path, PATH_SIZE - 1, "%s.log", GAME_NAME);
    } else if (path_exists(path)) {
        if (is_directory(path)) {
            snprintf(log_path, PATH_SIZE - 1, "%s%c%s.log", path, PATH_SEP, GAME_NAME);
        } else {
            if (!is_regular_file(path)) conf[CONF_LOG][0] = 'N';
            snprintf(log_path, PATH_SIZE - 1, "%s", path);
        }
    } else {
        const char *sep = strrchr(path, PATH_SEP);
        if (!sep) {
            snprintf(log_path, PATH_SIZE - 1, "%s", path);
            return;
        }
        char parent[PATH_SIZE];
        snprintf(parent, sizeof parent, "%.*s", int(sep - path), path);
        if (!parent[0]) strcpy(parent, "/");
        if (!path_exists(parent))
            conf[CONF_LOG][0] = 'N';
        else if (is_directory(parent))
            snprintf(log_path, PATH_SIZE - 1, "%s", path);
    }
}

// LOG lines: the mode, and the log's name where the mode keeps one.
static void log_line(const char *mode_word, const char *path) {
    if (conf[CONF_LOG]) return;
    if (!strcmp(mode_word, "OFF") || !strcmp(mode_word, "NO") || !strcmp(mode_word, "NONE")) {
        store_conf(CONF_LOG, "N");
    } else if (!strcmp(mode_word, "APPEND") || !strcmp(mode_word, "ON")) {
        store_conf(CONF_LOG, "ab+");
        choose_log(path);
    } else if (!strcmp(mode_word, "OVERWRITE") || !strcmp(mode_word, "WRITE")) {
        store_conf(CONF_LOG, "w");
        choose_log(path);
    }
}

// BROWSER lines choose the display only while it is the browser or the
// plain console: the console chosen by -C and the one-command runs of -x,
// -y and -- keep their mode. BROWSER DEFAULT settles the browser at once, so
// that neither a later line nor the BROWSER variable changes it.
static void browser_line(const char *t2, const char *t3) {
    if (!configuration_may_choose() || conf[CONF_BROWSER]) return;
    if (!strcmp(t2, "NONE")) {
        mode = MODE_PLAIN;
    } else if (!strcmp(t2, "DEFAULT")) {
        mode = MODE_BROWSER;
        store_conf(CONF_BROWSER, DEFAULT_BROWSER);
    } else if (!strcmp(t2, "WINDOWS") && t3) {
        if (*t3 == '$') {
            const char *value = getenv(t3 + 1);
            if (value && *value) check_browser(value);
        } else {
            check_browser(t3);
        }
    }
}

// A colour value the page can take as it is: "#rgb", "#rrggbb", or a name
// of letters alone (the longest colour name has 20).
static bool is_colour(const char *v) {
    size_t n = strlen(v);
    if (v[0] == '#') {
        if (n != 4 && n != 7) return false;
        for (size_t k = 1; k < n; k++)
            if (!isxdigit((unsigned char)v[k])) return false;
        return true;
    }
    if (n == 0 || n > 20) return false;
    for (size_t k = 0; k < n; k++)
        if (v[k] < 'a' || v[k] > 'z') return false;
    return true;
}

// The kind of handle_token that reads a setting's number or word.
static char token_kind(conf_reader reader) {
    switch (reader) {
    case conf_reader::positive: return 'p';
    case conf_reader::count: return 'n';
    case conf_reader::yes_no:
    case conf_reader::yes_no_default: return 'b';
    case conf_reader::level: return 'c';
    default: return 0;
    }
}

// The setting's value read from its line: the third word, or for a
// setting whose second word is the value (BROWSER, LOGFILE), the second
// and third.
static void read_setting(const conf_setting &s, const char *t2, const char *t3) {
    switch (s.reader) {
    case conf_reader::yes_no_default:
        if (!strcmp(t3, "DEFAULT") || !strcmp(t3, "ANY")) {
            store_conf(s.slot, *s.mirror ? "Y" : "N");
            break;
        }
        [[fallthrough]];
    case conf_reader::positive:
    case conf_reader::count:
    case conf_reader::yes_no:
    case conf_reader::level: handle_token(token_kind(s.reader), s.slot, t3, s.limit, s.mirror); break;
    case conf_reader::colour:
        if (is_colour(t3)) store_conf(s.slot, t3);
        break;
    case conf_reader::log: log_line(t2, t3); break;
    case conf_reader::browser: browser_line(t2, t3); break;
    }
}

// True when the word is one of the blank-separated names, or (by_beginning)
// begins with one of them.
static bool named(const char *names, const char *word, bool by_beginning) {
    for (const char *n = names; *n;) {
        size_t len = strcspn(n, " ");
        if (!strncmp(word, n, len) && (by_beginning || word[len] == 0)) return true;
        n += len;
        while (*n == ' ') n++;
    }
    return false;
}

static void change_case(char *s, char how) {
    if (how == 'u') raise(s);
    if (how == 'l') lower(s);
}

void read_conf_line(char *line) {
    char *t1, *t2, *t3;
    parse_line(line, &t1, &t2, &t3);
    if (!t2) return;
    raise(t1);
    const line_kind *kind = nullptr;
    for (const line_kind &k : LINE_KINDS)
        if (!strcmp(t1, k.key) || (k.also && !strcmp(t1, k.also))) kind = &k;
    if (!kind || (kind->needs_value && (!t3 || !*t3))) return;
    change_case(t2, kind->second);
    if (t3) change_case(t3, kind->third);
    for (const conf_setting &s : SETTINGS) {
        if (strcmp(s.key, kind->key)) continue;
        if (!s.names || named(s.names, t2, kind->by_beginning)) {
            read_setting(s, t2, t3);
            break;
        }
    }
    if (kind->then) kind->then();
}

// A configuration file that may be read: a plain file, not reached through
// a link, that only the player (or the system's administrator) could have
// written, in a directory that no other account can write in. Another file
// at the name is passed over, and the player told: its BROWSER line could
// name any program to run as the player.
static FILE *open_trusted(const char *path) {
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return nullptr;
        if (errno == ELOOP) report_fault(stderr, "(%s is not read: it is a link.)\n", path);
        return nullptr;
    }
    auto trusted = [](const struct stat &st) {
        return (st.st_uid == geteuid() || st.st_uid == 0) && !(st.st_mode & 022);
    };
    char dir[PATH_SIZE];
    const char *slash = strrchr(path, PATH_SEP);
    snprintf(dir, sizeof dir, "%.*s", slash ? int(slash - path) + (slash == path) : 1, slash ? path : ".");
    struct stat st, dst;
    const bool plain = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (plain && trusted(st) && stat(dir, &dst) == 0 && trusted(dst)) {
        if (FILE *f = fdopen(fd, "rb")) return f;
    } else {
        report_fault(stderr, "(%s is not read: %s.)\n", path,
                     !plain ? "it is not a plain file" : "another account could have written it");
    }
    close(fd);
    return nullptr;
}

// The first configuration file that opens: beside the executable, in the
// per-user directory (or the same name less its first letter), then in the
// current directory.
static FILE *open_conf() {
    char path[PATH_SIZE];
    const char *slash = strrchr(prog ? prog : "", PATH_SEP);
    if (slash) {
        int dir_len = int(slash - prog) + 1;
        if (snprintf(path, sizeof path, "%.*s%s", dir_len, prog, CONF_NAME) < int(sizeof path)) {
            if (FILE *f = open_trusted(path)) return f;
        }
    }
    if (const char *home = home_dir()) {
        for (const char *dir : {USER_DIR, USER_DIR + 1}) {
            if (snprintf(path, sizeof path, "%s%c%s%c%s", home, PATH_SEP, dir, PATH_SEP, CONF_NAME) <
                int(sizeof path)) {
                if (FILE *f = open_trusted(path)) return f;
            }
        }
    }
    return open_trusted(CONF_NAME);
}

void read_conf() {
    if (FILE *f = open_conf()) {
        char line[255];
        while (fgets(line, sizeof line, f)) {
            // Drop the line end (line feed, and a carriage return before it);
            // a piece of a longer line, or a last line without a line feed,
            // keeps all of its characters.
            size_t len = strlen(line);
            if (len > 0 && line[len - 1] == '\n') line[--len] = 0;
            if (len > 0 && line[len - 1] == '\r') line[--len] = 0;
            read_conf_line(line);
        }
        fclose(f);
    }

    // The defaults fill what is still empty; a setting with a number of the
    // output's takes it there too.
    for (const conf_setting &s : SETTINGS) {
        const char *value = s.fallback_from ? s.fallback_from() : s.fallback;
        if (s.mirror)
            handle_token(token_kind(s.reader), s.slot, value, 0, s.mirror);
        else
            store_conf(s.slot, value);
    }
    check_settings();
}

// The slot's text replaced by the number v.
static void replace_slot(int slot, int v) {
    char num[16];
    snprintf(num, sizeof num, "%d", v);
    free(conf[slot]);
    conf[slot] = nullptr;
    store_conf(slot, num);
}

// The slot's value, brought down to hi.
static int capped_slot(int slot, int hi) {
    long v = clamp_atol(conf[slot]);
    if (v <= hi) return int(v);
    replace_slot(slot, hi);
    return hi;
}

// The command line and the file each check a value on its own, so two -s
// options, or -s with a LAYOUT line, can still leave a margin that the line
// cannot hold, and a time-out in seconds can overflow in milliseconds.
void check_settings() {
    bool changed = false;
    if (Linlen > MAX_LINELEN || Linlen < MIN_TEXT_WIDTH) {
        Linlen = Linlen > MAX_LINELEN ? MAX_LINELEN : MIN_TEXT_WIDTH;
        changed = true;
    }
    if (Screen > MAX_HEIGHT) {
        Screen = MAX_HEIGHT;
        changed = true;
    }
    // The widest margin -s accepts for this line length.
    int widest = (Linlen - MIN_TEXT_WIDTH) / 2 - 1;
    if (widest < 0) widest = 0;
    if (Margin > widest || Margin < 0) {
        Margin = Margin < 0 ? 0 : widest;
        changed = true;
    }
    if (changed || Maxlen < MIN_TEXT_WIDTH || Maxlen > Linlen) Maxlen = Linlen - 2 * Margin;
    if (changed) {
        const struct {
            int slot, value;
        } layout[] = {{CONF_LINELEN, Linlen}, {CONF_HEIGHT, Screen}, {CONF_MARGIN, Margin}};
        for (const auto &l : layout)
            if (!conf[l.slot] || clamp_atol(conf[l.slot]) != l.value) replace_slot(l.slot, l.value);
    }
    capped_slot(CONF_INVOKE, MAX_INVOKE);
    int keepalive = capped_slot(CONF_KEEPALIVE, MAX_KEEPALIVE);
    int grace = capped_slot(CONF_GRACE, MAX_GRACE);
    browser_timeout = keepalive + grace;
}

// Finds the browser program: a name with a "/" is a path, a bare name is
// searched along PATH. Slot 0 is set only when the program exists (and the
// slot is still empty).
bool check_browser(const char *name) {
    if (strchr(name, PATH_SEP)) {
        if (!path_exists(name)) return false;
        store_conf(CONF_BROWSER, name);
        return true;
    }
    const char *path = getenv("PATH");
    if (!path) return false;
    int name_len = int(strlen(name));
    while (*path) {
        const char *end = strchr(path, ':');
        int len = end ? int(end - path) : int(strlen(path));
        if (len > 0 && len < 255 - name_len) {
            char candidate[512];
            snprintf(candidate, sizeof candidate, "%.*s%c%s", len, path, PATH_SEP, name);
            if (path_exists(candidate)) {
                store_conf(CONF_BROWSER, candidate);
                return true;
            }
        }
        if (!end) break;
        path = end + 1;
    }
    return false;
}

std::string cftext() {
    std::string lines = std::string(DEFAULT_FILE_HEAD) + "\n";
    for (const conf_setting &s : SETTINGS) {
        if (s.above) lines += s.above;
        if (!s.line) continue;
        std::string line = std::string("   ") + s.line;
        line.resize(line.size() < COMMENT_COLUMN ? COMMENT_COLUMN : line.size() + 2, ' ');
        lines += line + "# " + s.comment + "\n";
    }
    lines += DEFAULT_FILE_TAIL;
    // Each line ends in a carriage return and a line feed.
    std::string file;
    for (char c : lines) file += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return file;
}

void make_conf() {
    // The player's own file, in the player's own directory: written whole
    // under a temporary name first and then linked to its own (which never
    // replaces a file that another start made meanwhile), so that a write
    // that fails, on a full disk say, leaves no empty or cut file that would
    // stand for the default one at every later start.
    char tmp[64];
    snprintf(tmp, sizeof tmp, "%s.tmp", CONF_NAME);
    unlink(tmp);
    int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    FILE *f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!f) {
        if (fd >= 0) close(fd);
        return;
    }
    const std::string file = cftext();
    bool ok = fwrite(file.data(), 1, file.size(), f) == file.size();
    ok = fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = fclose(f) == 0 && ok;
    // A file system without links takes a rename, when no file is there.
    if (ok && link(tmp, CONF_NAME) != 0 && errno != EEXIST && !is_there(CONF_NAME)) rename(tmp, CONF_NAME);
    unlink(tmp);
}
