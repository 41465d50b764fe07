// The command line and the configuration file.
#pragma once

#include <string>

// The setting slots, in the numbering that the page and the start-up read
// them by. Each has one row in the table of settings (SETTINGS, conf.cpp):
// its words in the file, how its value is read, its default and its line in
// the default file. A new setting is a name here and a row there.
enum conf_slot : int {
    CONF_BROWSER,     // 0 the browser command
    CONF_BACKGROUND,  // 1 colours of the page: background
    CONF_TEXT,        // 2 text
    CONF_PROMPT,      // 3 prompt
    CONF_DEBUG,       // 4 debug
    CONF_SURROUND,    // 5 surround
    CONF_BUTTON,      // 6 the submit button
    CONF_COMPACT,     // 7 blank-line compaction
    CONF_HISTORY,     // 8 commands and replies the page keeps
    CONF_WIDTH,       // 9 the page's width in pixels
    CONF_LOG,         // 10 the log's mode
    CONF_JUSTIFY,     // 11 right justification
    CONF_MARGIN,      // 12 the console's margin
    CONF_LINELEN,     // 13 its line length
    CONF_HEIGHT,      // 14 its height
    CONF_BORDER,      // 15 the command area's border
    CONF_INVOKE,      // 16 seconds for the browser to start
    CONF_KEEPALIVE,   // 17 seconds between the page's pings
    CONF_GRACE,       // 18 seconds of grace for a late ping
    NCONF
};

// How a setting's value is read from its line (see handle_token).
enum class conf_reader {
    positive,        // a number above 0, held at the row's limit
    count,           // a number from 0, held at the row's limit
    yes_no,          // Yes or No
    yes_no_default,  // Yes, No, or Default (the level the command line left)
    level,           // a compaction level: None, Some, All or Default
    colour,          // a colour name or "#" and hex digits
    log,             // the log: its mode is the second word, a path the third
    browser,         // the browser: DEFAULT, NONE or WINDOWS and a program
};

// One setting: the words of its line, how its value is read, its default,
// and its line in the default file written on the first start.
struct conf_setting {
    conf_slot slot;
    const char *key;                 // the line's first word
    const char *names = nullptr;     // the second words that choose it, blank-separated (null:
                                     // the second word is the value, as for BROWSER and LOGFILE)
    conf_reader reader;
    int limit = 0;                   // a maximum, or (negative) a minimum, as handle_token takes it
    int *mirror = nullptr;           // the number the output keeps of it, or null
    const char *fallback = nullptr;  // the default, stored when nothing else set the slot
    const char *(*fallback_from)() = nullptr;  // or the function that gives it at the start
    const char *line = nullptr;      // the setting as the default file writes it (null: not there)
    const char *comment = nullptr;   // the comment after it
    const char *above = nullptr;     // the comment lines before it, each ended by a line feed
};

extern const conf_setting SETTINGS[NCONF];  // in the order of the default file

extern char *conf[NCONF];
extern int browser_timeout;

// Bounds of the settings (see check_settings).
constexpr int MAX_LINELEN = 32767;     // columns, as -s allows
constexpr int MAX_HEIGHT = 32767;      // lines, as -s allows
constexpr int MIN_TEXT_WIDTH = 16;     // columns left between the margins
constexpr int MAX_INVOKE = 3600;       // seconds for the browser to start
constexpr int MAX_KEEPALIVE = 3600;    // seconds between the page's pings
constexpr int MAX_GRACE = 86400;       // seconds of grace for a late ping

int parse_args(int argc, char **argv);
void store_conf(int slot, const char *text);
void handle_token(char kind, int slot, const char *text, int limit, int *out);
void parse_line(char *line, char **t1, char **t2, char **t3);
// One line of the file (its line end dropped), read through the table.
void read_conf_line(char *line);
// Finds the browser program and stores it as slot 0 when that is still
// empty; false when no such program exists.
bool check_browser(const char *name);
// Reads the file and applies the defaults, then holds every setting within
// its bounds (check_settings).
void read_conf();
// The settings taken together, after the command line and the file: a
// margin that leaves too little of the line is narrowed, and the line
// length, height and time-outs are capped (the bounds above).
void check_settings();
// The default file's text, made from the table: its lines end in a
// carriage return and a line feed.
std::string cftext();
void make_conf();
long clamp_atol(const char *s);  // decimal conversion clamped to int range
