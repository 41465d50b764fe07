// Saved games and persistent data: the names a player gives saved games,
// saving and restoring them (the autosave's among them; the saved game's
// bytes are image.cpp's), the undo journal kept beside each saved game, the
// two in-memory snapshots and the persistent-data file.
//
// Saved games and the persistent data are written whole to a temporary file
// and renamed over their target, so that a failed or interrupted write
// leaves the previous copy. The autosave, written after every turn, is
// written in place instead (autosave.cpp).
#include "persist.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "display_hooks.h"
#include "fault.h"
#include "input.h"
#include "platform.h"
#include "savefile.h"
#include "startup.h"
#include "state.h"
#include "text.h"

char save_name[80];  // the file the last save, restore or delete named
int64_t game_time;   // when the game restored last was saved (seconds)

static state_image *snapshot1;  // stored and restored at the game's request
static state_image *snapshot2;  // the game as it was before the last restore

// A saved game's file name: the name and ".orv" always fit.
static_assert(NAME_MAX_BYTES + 5 <= int(sizeof save_name));
// A file name made from save_name or truname with another extension.
constexpr int FILE_NAME_SIZE = 96;
static_assert(int(sizeof save_name) + 8 <= FILE_NAME_SIZE);
// A temporary file's name: its target's and ".tmp" (a longer one is refused).
constexpr int TEMP_NAME_SIZE = 128;
constexpr int JOURNAL_CHUNK = 8192;
constexpr int PDATA_LIMIT = 1 << 20;  // the persistent file is a few bytes

int write_whole(const char *path, const unsigned char *bytes, size_t len, bool sync) {
    char tmp[TEMP_NAME_SIZE];
    if (snprintf(tmp, sizeof tmp, "%s.tmp", path) >= int(sizeof tmp)) return -1;
    // Saved games and the persistent data are the player's alone. The
    // temporary file is made anew, never opened through a link put at its
    // name (a stale one that a killed write left goes first).
    unlink(tmp);
    const int fd = open_game_file(tmp, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0) return -1;
    FILE *f = fdopen(fd, "wb");
    if (!f) {
        const int err = errno;
        close(fd);
        unlink(tmp);
        errno = err;
        return -1;
    }
    // The first failure's error number is the one told.
    int err = fwrite(bytes, 1, len, f) == len ? 0 : errno;
    if (fflush(f) != 0 && !err) err = errno;
    if (sync && fsync(fileno(f)) != 0 && !err) err = errno;
    if (fclose(f) != 0 && !err) err = errno;
    if (!err && rename(tmp, path) == 0) {
        if (sync) sync_dir_of(path);  // the rename itself reaches the disk
        return 0;
    }
    if (!err) err = errno;
    unlink(tmp);
    errno = err ? err : EIO;
    return -1;
}

void sibling_name(char *out, size_t size, const char *ext) { file_beside(out, size, save_name, ext); }

// The journal file beside a saved game: its name with "orh" for "orv".
static void journal_name(char (&out)[FILE_NAME_SIZE]) { sibling_name(out, "orh"); }

// The length of the letter (a character of another script, in UTF-8) at
// s, of at most n bytes; 0 when it is none: bytes that are no UTF-8, a
// control, or one of the characters that show nothing or turn the text
// about (spaces, joiners, direction marks, selectors and the like), which
// would make a name that looks like another.
static size_t other_letter(const unsigned char *s, size_t n) {
    const size_t len = s[0] >= 0xF0 && s[0] <= 0xF4 ? 4 : s[0] >= 0xE0 ? 3 : s[0] >= 0xC2 ? 2 : 0;
    if (len == 0 || s[0] >= 0xF5 || len > n) return 0;
    uint32_t c = s[0] & (0x7F >> len);
    for (size_t i = 1; i < len; i++) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        c = c << 6 | (s[i] & 0x3F);
    }
    static const uint32_t min_of[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < min_of[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;  // overlong or no character
    static const uint32_t unseen[][2] = {
        {0x80, 0xA0},     {0xAD, 0xAD},     {0x34F, 0x34F},   {0x61C, 0x61C},   {0x115F, 0x1160},
        {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
        {0x3000, 0x3000}, {0x3164, 0x3164}, {0xD800, 0xF8FF}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
        {0xFFF0, 0xFFFF}, {0xE0000, 0x10FFFF}};
    for (const auto &r : unseen)
        if (c >= r[0] && c <= r[1]) return 0;
    if ((c & 0xFFFE) == 0xFFFE) return 0;
    return len;
}

// Whether a name is one a player may give a saved game: a letter or digit,
// then letters, digits and the marks "-", "_", "." and "+" (letters of
// other scripts included). Nothing else, so that a typed name never reaches
// another directory, a hidden file or the autosave's own files, nor looks
// like another name. 0 when it may; else why not: NAME_PATH, NAME_START,
// NAME_CHARACTER.
enum { NAME_PATH = 1, NAME_START, NAME_CHARACTER };
static int name_fault(const char *name, size_t n) {
    const auto *s = reinterpret_cast<const unsigned char *>(name);
    if (n == 0) return NAME_START;
    if (memchr(name, '/', n) || memchr(name, '\\', n)) return NAME_PATH;
    for (size_t i = 0; i < n;) {
        const size_t len = s[i] < 0x80 ? (isalnum(s[i]) || (i > 0 && strchr("-_.+", s[i])) ? 1 : 0)
                                       : other_letter(s + i, n - i);
        if (len == 0) return i == 0 && s[i] < 0x80 ? NAME_START : NAME_CHARACTER;
        i += len;
    }
    return 0;
}

int make_name(const char *name, char *path, bool trusted) {
    const size_t n = name_bytes(name);
    path[0] = 0;
    if (!trusted && name_fault(name, n)) return 0;
    game_file_name(name, path);
    return 1;
}

// The name a save, restore or delete command gives: the second word of a
// two-word command (in full when it was too long for the word buffer), or
// "default". 0 with save_name made; 3 when the command has no second word;
// -1 when the name is refused, which text 3505 has then said.
// The name the last save, restore or delete command typed, in full.
static std::string typed_name;

static int command_name(int code) {
    // Room for more than a name takes, so that a character cut at the
    // limit is seen whole.
    char name[2 * NAME_MAX_BYTES + 1];
    if (value[KV_COMMAND_STATUS] < 2) {
        snprintf(name, sizeof name, "default");
        if (code == SPECIAL_DELETE_SAVE) snprintf(arg2_word, WORD_SIZE, "default");
    } else if (value[KV_ARG2] == -1 && code != SPECIAL_DELETE_SAVE) {
        report_fault(stdout, "*** Glitch! No save/restore name specified!\n");
        return 3;
    } else {
        // The word is long_word when it is long_word cut to fit (between
        // two characters, or at the buffer's last byte).
        const char *from = arg2_word;
        size_t typed = strnlen(arg2_word, WORD_SIZE);
        if (long_word[0] && typed < WORD_SIZE && strlen(long_word) > typed &&
            typed >= whole_chars(long_word, WORD_SIZE - 1) && strncmp(long_word, arg2_word, typed) == 0)
            from = long_word;
        size_t n = strnlen(from, sizeof name - 1);
        memcpy(name, from, n);
        name[n] = 0;
    }
    typed_name = name;
    // The sets of files that an unreadable autosave is kept under are
    // taken up by a restore by their own names (a delete of one is refused).
    if (make_name(name, save_name, code != SPECIAL_SAVE && kept_set_name(name))) return 0;
    say(SAY_ARG, 3505, name_fault(name, name_bytes(name)) - 1);  // why, by the text's variant
    return -1;
}

// Set when a save command is read whose line held more words after the
// name ("save with spaces" saves as "with"): the save it leads to says the
// name it was saved under.
static bool more_words_typed;

// Whether the line typed holds more words after the command's second word,
// within the same command.
static bool words_after_name() {
    const char *first = orig1[0] ? strstr(typed_line, orig1) : nullptr;
    const char *name = first && orig2[0] ? strstr(first + strlen(orig1), orig2) : nullptr;
    if (!name) return false;
    const char *p = name;
    while (*p && !isspace((unsigned char)*p) && !strchr(";,", *p)) p++;  // the whole word
    while (*p && isspace((unsigned char)*p)) p++;
    return *p && !strchr(";,", *p);
}

int kept_set_named() { return save_name[0] && kept_set_name(save_name) ? 1 : 0; }

int save_name_refused() {
    more_words_typed = false;
    if (value[KV_COMMAND_STATUS] < 2 || value[KV_ARG2] == -1) return 0;
    if (command_name(SPECIAL_SAVE) < 0) return 1;
    more_words_typed = words_after_name();
    return 0;
}

// The kernel's own name for the autosave and the start-up restores; a
// restore also shows it as the second word. The autosave leaves the words
// alone: it runs between commands, and the player's last second word may
// still be wanted.
void own_name(bool as_word) {
    const char *name = autoname ? autoname : truname;
    if (as_word) copy_typed(arg2_word, WORD_SIZE, name);
    make_name(name, save_name, true);
}

// ---- Saving ----------------------------------------------------------------

// Writes the journal beside the saved game just written, or removes a
// journal of an earlier game of that name. A journal that cannot be written
// is told: the game is saved without it, and a restore of it has nothing
// to undo.
static void write_journal(uint32_t sum) {
    char jname[FILE_NAME_SIZE];
    journal_name(jname);
    if (value[KV_UNDO_RESULT] < 0 || !diffs || dptr <= 4) {
        remove_file(jname);
        return;
    }
    std::vector<unsigned char> buf(size_t(dptr) + 12);
    put32(&buf[0], uint32_t(dptr));
    memcpy(&buf[4], diffs, size_t(dptr));
    put32(&buf[4 + dptr], region_sum(sum, diffs, dptr));
    put32(&buf[8 + dptr], uint32_t(edptr));
    if (write_whole(jname, buf.data(), buf.size()) == 0) return;
    const int err = errno ? errno : EIO;
    remove_file(jname);
    char msg[512];
    snprintf(msg, sizeof msg,
             "\n(Your game is saved, but not the record of your moves for undo: %s. When the game is taken up "
             "again, undo does not reach back past this point.)\n",
             file_problem(err));
    for (const char *p = msg; *p; p++) outbyte_raw((unsigned char)*p);
}

int save_game(int code) {
    if (code == SPECIAL_AUTOSAVE) return autosave();
    int r = command_name(code);
    if (r) return 3;
    if (path_exists(save_name)) {
        say(0, 3510, 0);
        return 2;
    }
    static unsigned char buf[SAVE_BYTES];
    uint32_t sum = build_game(buf, now_seconds());
    if (write_whole(save_name, buf, sizeof buf) != 0) {
        // Why, before the game says that it could not save.
        const int err = errno;
        char msg[PATH_SIZE + 160], dir[PATH_SIZE];
        if (!getcwd(dir, sizeof dir)) snprintf(dir, sizeof dir, ".");
        if (err == ENOSPC || err == EDQUOT)
            snprintf(msg, sizeof msg, "\n(There is no room for the saved game: the disk is full.)\n");
        else
            snprintf(msg, sizeof msg, "\n(The saved game could not be written in %s: %s.)\n", dir, file_problem(err));
        for (const char *p = msg; *p; p++) outbyte_raw((unsigned char)*p);
        return 1;
    }
    write_journal(sum);
    // A name cut to fit, or one word of several typed, is said as the game
    // was saved under it.
    const size_t n = name_bytes(typed_name.c_str());
    const bool more = more_words_typed;
    more_words_typed = false;
    if (n < typed_name.size() || more) {
        say(SAY_ARG, 1662, 0);
        for (size_t i = 0; i < n; i++) outbyte_raw((unsigned char)typed_name[i]);
        say(SAY_ARG, 1662, 1);
    }
    return 0;
}

int delete_game() {
    if (command_name(SPECIAL_DELETE_SAVE) != 0) return 3;
    // A kept set of an unreadable autosave's files is never deleted here:
    // the game said it keeps them; the player may remove them by hand.
    if (kept_set_name(save_name)) return 2;
    // A game saved by a newer version of this game is that version's to
    // take up: it is never deleted here, whatever answer led to the delete.
    if (FILE *f = read_game_file(save_name)) {
        const bool newer = check_version(f) == UNREAD_NEWER;
        fclose(f);
        if (newer) {
            say(0, 1661, 0);
            return 2;
        }
    }
    int r = unlink(save_name) == 0 ? 0 : 2;
    char jname[FILE_NAME_SIZE];
    journal_name(jname);
    remove_file(jname);
    return r;
}

// ---- Restoring ---------------------------------------------------------------

// Checks a journal read from a file: the head, every record's offset, the
// terminators and the cursor.
static bool journal_ok(const unsigned char *j, int len, int cursor) {
    if (len < 4 || len % 4 || get32(j) != 0) return false;
    if (len > 4 && get32(j + len - 4) != 0) return false;
    for (int at = 4; at < len; at += 4) {
        int off = j[at] << 8 | j[at + 1];
        if (off == 0 ? (j[at + 2] | j[at + 3]) != 0 : off >= IMAGE_SIZE) return false;
    }
    return cursor >= 4 && cursor <= len && cursor % 4 == 0 && get32(j + cursor - 4) == 0;
}

// Whether the value or location that holds the image byte at `off` is one
// the game can be in, as image_playable asks of every one of them.
static bool field_playable(const state_image &s, int off) {
    auto place = [](int32_t r) { return r >= FIRST_PLACE && r <= LAST_PLACE; };
    if (off < NVALUES * 4) {
        const int r = off / 4;
        const int32_t v = s.value[r];
        if (r == KV_HERE) return place(v);
        if (r == KV_THERE && v != 0 && !place(v)) return false;
        const int32_t limit = r >= FIRST_OBJECT && r <= LAST_OBJECT ? STATE_LIMIT : VALUE_LIMIT;
        return r == 0 || (v <= limit && v >= -limit);
    }
    off -= NVALUES * 4;
    if (off < (LAST_OBJECT + 1) * 4) return s.location[off / 4] == 0 || place(s.location[off / 4]);
    return true;
}

// Whether every state that undo and redo can reach through a journal from
// `at` (the state at its cursor, one the game can be in), at each command
// boundary, is one
// the game can be in: a journal that passes its checksum is still checked,
// as the game is. From one boundary to the next only the values and
// locations a command's records touch can change, so only those are looked
// at again: the check costs what the journal holds, not an image a command.
static bool journal_playable(const unsigned char *j, int len, int cursor, const unsigned char *at_cursor) {
    static state_image s;
    unsigned char *b = image_bytes(s);
    auto record = [&](int at) { return j[at] << 8 | j[at + 1]; };
    std::vector<int> touched;
    auto boundary = [&] {
        for (int off : touched)
            if (!field_playable(s, off)) return false;
        touched.clear();
        return true;
    };
    memcpy(b, at_cursor, IMAGE_SIZE);
    for (int at = cursor - 8; at >= 0; at -= 4) {  // back to the head
        if (record(at) == 0) {
            if (!boundary()) return false;
        } else {
            b[record(at)] = j[at + 2];
            touched.push_back(record(at));
        }
    }
    touched.clear();
    memcpy(b, at_cursor, IMAGE_SIZE);
    for (int at = cursor; at < len; at += 4) {  // on to the end of what can be done again
        if (record(at) == 0) {
            if (!boundary()) return false;
        } else {
            b[record(at)] = j[at + 3];
            touched.push_back(record(at));
        }
    }
    return true;
}

// The whole of a file, or false when it is missing, unreadable or larger
// than `limit`.
bool slurp(const char *path, std::vector<unsigned char> &out, size_t limit) {
    out.clear();
    FILE *f = read_game_file(path);
    if (!f) return false;
    // Room for the whole file at once: a long game's journal log is read
    // without copying it over and over as it grows. A file larger than any
    // of ours is not read at all.
    struct stat st = {};
    if (fstat(fileno(f), &st) == 0 && uint64_t(st.st_size) > limit) {
        fclose(f);
        errno = EFBIG;
        return false;
    }
    if (st.st_size > 0) out.reserve(size_t(st.st_size));
    unsigned char chunk[16384];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0 && out.size() <= limit) out.insert(out.end(), chunk, chunk + n);
    const int err = ferror(f) ? EIO : out.size() > limit ? EFBIG : 0;
    fclose(f);
    errno = err;
    return err == 0;
}

// A journal file in the older form, checked against the checksum of its
// game: the journal and cursor, or false.
bool old_journal(const std::vector<unsigned char> &f, uint32_t sum, std::vector<unsigned char> &journal,
                        int &cursor) {
    if (f.size() < 4) return false;
    uint32_t len = get32(f.data());
    if (len == 0 || len % 4 || len > f.size() - 4 || f.size() - 4 - len < 8) return false;
    const unsigned char *j = f.data() + 4;
    if (region_sum(sum, j, int(len)) != get32(j + len)) return false;
    cursor = int32_t(get32(j + len + 4));
    if (!journal_ok(j, int(len), cursor)) return false;
    journal.assign(j, j + len);
    return true;
}

// Reads the journal beside a restored game, in either form. A journal that
// fails its checksum or its checks, or a log without an entry for this
// game, is dropped; the restore stands either way. `pending`: the changes
// made since the journal's last command (a resumed autosave's), which the
// state at its cursor is without.
// A journal there that could not be taken up with its game is told: the
// undo history is lost with it.
static void tell_journal_dropped(const char *why) {
    char msg[512];
    snprintf(msg, sizeof msg,
             "\n(The record of your moves for undo kept with this game could not be read: %s. The game is taken up "
             "without it: undo does not reach back past this point.)\n",
             why);
    for (const char *p = msg; *p; p++) outbyte_raw((unsigned char)*p);
}

// The journal begins afresh at the game just restored: undo never takes
// the player back past a restore, into the game played before it.
static void journal_from_here() {
    journal_clear();
    memcpy(image_bytes(intim), image_bytes(IMAGE), IMAGE_SIZE);
}

// What became of the journal read with a game: nullptr when it was taken
// up (or there was none to take up, and the journal begins afresh); else
// why it was dropped, or "" when the player is told elsewhere.
static const char *read_journal(uint32_t sum, bool older, const std::vector<unsigned char> &pending,
                                bool autosave) {
    char jname[FILE_NAME_SIZE];
    journal_name(jname);
    // An older layout's journal is never read: the game's own starts afresh.
    if (value[KV_UNDO_RESULT] < 0 || !is_there(jname) || older) {
        journal_from_here();
        return nullptr;
    }
    std::vector<unsigned char> f, j;
    int cursor = 0;
    if (!slurp(jname, f)) {
        const int err = errno;
        // The autosave's log of another kind or size is kept aside, and
        // told, by the next autosave.
        const bool set_aside = autosave && (err == ELOOP || err == EISDIR || err == ENODEV || err == EFBIG);
        journal_from_here();
        return set_aside ? "" : file_problem(err);
    }
    const bool found = is_log(f) ? logged_journal(f, sum, j, cursor) : old_journal(f, sum, j, cursor);
    journal_from_here();
    if (found && j.empty()) return nullptr;  // saved while no journal was kept: as if there were no file
    static state_image at_cursor;
    memcpy(image_bytes(at_cursor), image_bytes(IMAGE), IMAGE_SIZE);
    unsigned char *c = image_bytes(at_cursor);
    for (size_t at = 0; at + 4 <= pending.size(); at += 4) {
        const int off = pending[at] << 8 | pending[at + 1];
        if (off < IMAGE_SIZE) c[off] = pending[at + 2];
    }
    if (!found || !journal_ok(j.data(), int(j.size()), cursor)) return "it is damaged, or it is not this game's";
    cursor = drop_unrecorded(j, cursor);
    if (!journal_playable(j.data(), int(j.size()), cursor, c)) return "it is damaged, or it is not this game's";
    const int len = int(j.size());
    const int cap = (len + JOURNAL_CHUNK - 1) / JOURNAL_CHUNK * JOURNAL_CHUNK;
    unsigned char *buf = static_cast<unsigned char *>(malloc(size_t(cap)));
    if (!buf) return "";  // no memory: the game goes on without it, as it would without a journal
    memcpy(buf, j.data(), size_t(len));
    free(diffs);
    diffs = buf;
    diffsz = cap;
    dptr = len;
    edptr = cursor;
    journal_changed_from = 0;
    memcpy(image_bytes(intim), c, IMAGE_SIZE);
    return nullptr;
}

// Whether the last restore dropped the journal kept with its game.
static bool journal_dropped;

// The restore proper, once the file is open: its result code (0 restored,
// 2 damaged, 4 another version's), and in *why what makes a file refused
// unreadable.
static int read_game(FILE *f, int code, int *why) {
    if ((*why = check_version(f)) != 0) return 4;
    static unsigned char body[GAME_BODY_BYTES];
    // Staged, so that a file refused leaves the game as it was.
    static state_image staged;
    read_image got;
    if ((*why = decode_game(body, fread(body, 1, sizeof body, f), staged, got)) != 0) return 2;
    game_time = got.time;
    memcpy(image_bytes(IMAGE), image_bytes(staged), IMAGE_SIZE);
    if (code == SPECIAL_START_RESTORE) value[KV_QUESTION] = 2;
    // A resumed autosave first: its copy keeps the changes not yet in its
    // journal, the transcript of its turn and the command a pending
    // question may bring back.
    static const std::vector<unsigned char> none;
    const bool autosave = code == SPECIAL_AUTORESTORE;
    if (autosave) resume_transcript(got.sum);
    const char *dropped = read_journal(got.sum, got.older, autosave ? resumed_pending() : none, autosave);
    journal_dropped = dropped != nullptr;
    // A resume is no command; a restore is one, which undo never takes back
    // (its changes after the game read go with the game).
    if (!autosave) journal_restored();
    // A resumed copy whose trailer changed tells what it lost in one word
    // (keep_resumed_copy).
    if (dropped && *dropped && !(autosave && resumed_trailer_lost())) tell_journal_dropped(dropped);
    return 0;
}

// The autosave's other copy, read when the one read first is damaged or
// missing: the restore's result, or -1 when there is no copy.
static int read_copy(int code, const char *copy, int *why) {
    FILE *f = read_game_file(copy);
    if (!f) return -1;
    int r = read_game(f, code, why);
    fclose(f);
    return r;
}

void restore_game(int code, int32_t *variable) {
    if (code == SPECIAL_RESTORE) {
        int r = command_name(code);
        if (r) {
            *variable = 3;  // no name, or one refused: the kernel has said so
            return;
        }
    } else {
        own_name(true);
    }
    // The autosave is two copies written in turn: the newer is read first,
    // and so is a kept set of an unreadable autosave's files.
    const bool autosave = code == SPECIAL_AUTORESTORE;
    const bool two_copies = autosave || (code == SPECIAL_RESTORE && kept_set_name(save_name));
    char copy[FILE_NAME_SIZE], first[FILE_NAME_SIZE];
    sibling_name(copy, "orl");
    snprintf(first, sizeof first, "%s", save_name);
    if (autosave ? autosave_copy_first() : two_copies && orl_is_newer(first, copy)) std::swap(first, copy);
    FILE *f = read_game_file(first);
    // Something that is no saved game at the autosave's name (a folder, a
    // link, a pipe) is an autosave that cannot be read; a kill before the
    // first autosave's .orv was made leaves its copy.
    const bool found = f != nullptr || (autosave && is_there(first));
    if (!found && !(two_copies && is_there(copy))) {
        if (code == SPECIAL_RESTORE) {
            *variable = 1;
        } else if (code == SPECIAL_START_RESTORE &&
                   the_run() != run_kind::play) {
            int err = errno;
            say(0, 3504, 0);
            if (log_file) log_printf("ERROR: %d", err);
            outbuf(1);
            fablet_exit(255);
        }
        return;
    }
    // Keep the game being played first, so that the game can bring it back
    // after any failed restore.
    if (memstore(4) != 0) {
        if (f) fclose(f);
        *variable = 1;
        return;
    }
    if (the_run() == run_kind::restore_then_stop) {
        if (log_file) log_printf("\nREPLY: restore %s\n", save_name);
        int32_t count = value[KV_COMMAND_STATUS];
        value[KV_COMMAND_STATUS] = 2;
        input_store('S', variable);
        value[KV_COMMAND_STATUS] = count;
    }
    int r = 2, why = UNREAD_FOREIGN;
    if (f) {
        r = read_game(f, code, &why);
        fclose(f);
    }
    const char *resumed = first;
    if (r == 0 && autosave) {
        // The newer copy resumed: the other is the older game, unless it
        // was damaged or replaced.
        look_at_older_copy(copy, first);
    } else if (r != 0 && r != 1 && two_copies) {
        // The newer copy damaged (in its game or its stamp line): the older
        // resumes. A turn is lost, and the damaged copy is kept, not written
        // over next, unless it was only cut short by a write broken off.
        int copy_why = 0;
        int c = read_copy(code, copy, &copy_why);
        if (c == 0 && found && autosave) set_aside_newer_copy(first, why);
        if (c == 0 || (!found && c > 0)) {
            r = c;
            why = copy_why;
            resumed = copy;
        }
    }
    // The copy resumed had its trailer changed: what it lost is told, and
    // it is kept rather than written over.
    if (r == 0 && autosave && resumed_trailer_lost()) keep_resumed_copy(resumed, journal_dropped);
    // An autosave that is there but cannot be read is an unfinished game
    // all the same: it is set aside, never to be written over, and the
    // player told, before a new game begins. Only a first autosave that a
    // kill or a full disk broke off (its one copy empty or cut short) kept
    // no game: the start is a first start, and its copy is written over.
    if (r != 0 && autosave) {
        if (first_write_broken_off(first, copy)) return;
        set_aside_autosave(why);
    }
    *variable = r == 0 && autosave ? SPECIAL_AUTORESTORE : r;
}

// ---- In-memory snapshots -------------------------------------------------

int memstore(int op) {
    state_image *&slot = (op == 4 || op == 5) ? snapshot2 : snapshot1;
    switch (op) {
    case 0:
        return snapshot1 ? 0 : 1;
    case 1:
    case 4:
        if (!slot) slot = static_cast<state_image *>(malloc(sizeof(state_image)));
        if (!slot) return 1;
        memcpy(image_bytes(*slot), image_bytes(IMAGE), IMAGE_SIZE);
        if (op == 4) keep_journal_before_restore();
        return 0;
    case 2:
    case 5:
        if (!slot) return 1;
        memcpy(image_bytes(IMAGE), image_bytes(*slot), IMAGE_SIZE);
        if (op == 5) bring_back_journal_before_restore();
        return 0;
    case 3:
        if (!snapshot1) return 1;
        free(snapshot1);
        snapshot1 = nullptr;
        return 0;
    }
    return 1;
}

// ---- Persistent data ---------------------------------------------------------

static void pdata_name(char *out, size_t size) {
    if (truname[0])
        snprintf(out, size, "%s.orp", truname);
    else
        snprintf(out, size, "_%s.orp", GAME_NAME);
}

int get_pdata(int offset) {
    if (offset < 0) return 1;
    char name[FILE_NAME_SIZE];
    pdata_name(name, sizeof name);
    FILE *f = read_game_file(name);
    if (!f) return -1;
    int c = fseek(f, offset, SEEK_SET) == 0 ? getc(f) : EOF;
    fclose(f);
    return c == EOF ? -1 : c;
}

int set_pdata(int offset, int byte) {
    if (offset < 0 || offset >= PDATA_LIMIT) return 0;
    char name[FILE_NAME_SIZE];
    pdata_name(name, sizeof name);
    std::vector<unsigned char> data;
    FILE *f = read_game_file(name);
    if (f) {
        int c;
        while ((c = getc(f)) != EOF && int(data.size()) <= PDATA_LIMIT) data.push_back((unsigned char)c);
        // A file that cannot be read, or is larger than any this game
        // writes, is not the game's: never write over it.
        bool bad = ferror(f) || int(data.size()) > PDATA_LIMIT;
        fclose(f);
        if (bad) return 0;
    } else if (errno != ENOENT) {
        return 0;  // there but unreadable: never write over it
    }
    if (int(data.size()) <= offset) data.resize(size_t(offset) + 1, 0);
    data[size_t(offset)] = (unsigned char)byte;
    return write_whole(name, data.data(), data.size()) == 0 ? 1 : 0;
}
