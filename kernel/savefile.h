// What saving and restoring (save.cpp) and the autosave (autosave.cpp) ask
// of each other: the names of the files beside a saved game, whole files
// read, and the two forms of the undo journal kept with a game. The saved
// game's own format is image.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image.h"

// The bounds of what the game writes. The undo journal keeps at most
// JOURNAL_LIMIT bytes (the oldest commands go first); a journal file, the
// autosave's log of it or the older form beside a saved game, is never
// larger than JOURNAL_READ_LIMIT (the log holds one journal and at most
// one more entry of it, and a slack); an autosave copy, a game with its
// trailer, never larger than COPY_READ_LIMIT (the transcript kept is cut
// at TRANSCRIPT_LIMIT). A file past its bound is no file of the game's.
constexpr int JOURNAL_LIMIT = 4 << 20;
constexpr size_t JOURNAL_READ_LIMIT = 2 * size_t(JOURNAL_LIMIT) + (size_t(128) << 10);
constexpr size_t TRANSCRIPT_LIMIT = size_t(256) << 10;
constexpr size_t COPY_READ_LIMIT = SAVE_BYTES + TRANSCRIPT_LIMIT + (size_t(256) << 10);

// save.cpp
// save_name := the file of the autosave (autoname's); with as_word the name
// is also put in arg2_word.
void own_name(bool as_word);
// save_name with another extension (its last three characters) into out,
// of `size` bytes: empty when it does not fit. The second form takes the
// size of the array it is given.
void sibling_name(char *out, size_t size, const char *ext);
template <size_t N>
void sibling_name(char (&out)[N], const char *ext) {
    sibling_name(out, N, ext);
}
// The whole of a file; false when it is missing, unreadable or larger than
// `limit` (errno EFBIG).
bool slurp(const char *path, std::vector<unsigned char> &out, size_t limit = JOURNAL_READ_LIMIT);
// A journal file in the form saved games keep, checked against the checksum
// of its game: its journal and cursor, or false.
bool old_journal(const std::vector<unsigned char> &f, uint32_t sum, std::vector<unsigned char> &journal,
                 int &cursor);

// autosave.cpp
// A journal log (the autosave's form): is_log tells it from the older form;
// logged_journal gives the journal and cursor kept with the game whose
// checksum is key (the log with the part its copy keeps, or the log's last
// entry keyed so), or false.
bool is_log(const std::vector<unsigned char> &f);
bool logged_journal(const std::vector<unsigned char> &f, uint32_t key, std::vector<unsigned char> &journal,
                    int &cursor);
// Before a resume: whether the .orl copy holds the newer game, to be read
// before the .orv.
bool autosave_copy_first();
// After a resume: the transcript that goes with the game whose checksum is
// key becomes autosave_transcript().
void resume_transcript(uint32_t key);
// ... and the changes that its game holds beyond its journal's last
// command (journal records), which the state at the journal's cursor is
// without.
const std::vector<unsigned char> &resumed_pending();
// ... whether the copy resumed had its trailer changed after it was written,
// or cut short (its game whole, its transcript and its part of the journal
// lost) ...
bool resumed_trailer_lost();
// ... and if so, once the other copy has been looked at: the player is told
// what was lost with it (the turn shown again, and with journal_lost the
// record for undo), and a copy whose trailer changed is kept under a name
// of its own that no autosave writes over, while it stays at its own name
// until the next copy is whole.
void keep_resumed_copy(const char *resumed, bool journal_lost);
// When neither copy of the autosave can be read: its files are renamed to
// a name of their own (never the autosave's), and the player is told why
// (`why`, an unreadable reason) and under what name they are kept.
void set_aside_autosave(int why);
// When the newer copy of the autosave (`damaged`) could not be read and the
// older one was: unless the newer was only cut short by a write broken
// off, it is renamed to a name of its own that no autosave writes over, and
// the player is told that the last turn could not be read (why: an
// unreadable reason, or what the file is when it is no copy), under what
// name the file is kept and how it is taken up.
void set_aside_newer_copy(const char *damaged, int why);
// After a resume from the copy `resumed`: the other copy, when it was
// written whole and changed since, or something that is no copy (empty, a
// link, a folder ...) stands at its name, is kept as set_aside_newer_copy
// keeps one, and the player told; the older game, or a copy cut short by a
// write broken off, is left to be written over.
void look_at_older_copy(const char *other, const char *resumed);
// Whether an autosave's two copies are what a first autosave broken off
// leaves: one empty or cut short within its game by the write, the other
// empty or not there (the second copy is made only by the second autosave).
bool first_write_broken_off(const char *a, const char *b);
// Whether the .orl of an autosave's two copies holds the newer game.
bool orl_is_newer(const char *orv, const char *orl);
// Whether a name typed is that of a kept set of unreadable autosave files
// ("_zendry-unread", "_zendry-unread-2" ...), which a restore or a delete
// may name though it is no name a player gives.
bool kept_set_name(const char *name);
