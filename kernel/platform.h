// The small layer between the kernel and the operating system: home and
// working directories, file tests, writes into open files, the lock on
// the game's directory, the clock and a millisecond sleep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr char PATH_SEP = '/';
constexpr int PATH_SIZE = 4096;  // room for a path name and its end

const char *home_dir();                 // HOME, or null when unset
int change_dir(const char *path);       // 0 on success
int make_dir(const char *path);         // 0 on success
int current_dir(char *buf, int size);   // 0 on success
int path_exists(const char *path);
int is_directory(const char *path);
int is_regular_file(const char *path);
int remove_file(const char *path);      // 0 on success, or when it was absent
int rename_file(const char *from, const char *to);  // 0 on success; -1 with errno
// For tests: once `budget` more files are removed (remove_file) or renamed
// (rename_file), every removal and rename fails with EIO and changes
// nothing, as a kill at that moment leaves the files. A negative budget
// lifts the limit.
void limit_removals(int64_t budget);
// Whether something (a link itself included) is at path.
int is_there(const char *path);
int is_link(const char *path);
// Opens a file of the game's for `flags` (made 0600 with O_CREAT), never
// through a link and never waiting on a pipe or device put in its place:
// only a regular file is opened. -1 with errno otherwise (ELOOP for a link,
// EISDIR for a folder, ENODEV for anything else that is not a plain file).
int open_game_file(const char *path, int flags);
// The same for reading, as a stream; null with errno.
FILE *read_game_file(const char *path);
// What a failure to use a file of the game's is, in the player's words:
// the disk full, a link, a folder, not a plain file, too large, or the
// system's own words for err.
const char *file_problem(int err);
// Whether the current directory may hold the game's files and settings: 0
// when it is the player's own and no other account can write in it; else
// 1 when another account owns it, 2 when others can write in it.
int unsafe_here();
// Writes len bytes at offset of an open file, going on after an interrupted
// or short write: 0, or the error number.
int write_at(int fd, const void *bytes, size_t len, int64_t offset);
// For tests: every write_at fails with err once `budget` more bytes are
// written (cut at that byte, as a kill in the middle of a write leaves the
// file), or with `growth`, wherever it would make its file longer (what
// fits within the file is written, as on a full disk). A negative budget
// without growth lifts the limit.
void limit_writes(int64_t budget, bool growth, int err);
// Flushes to the disk the directory entry of `path` (after a rename into
// it), so that the file's new name outlives a crash as its data do.
void sync_dir_of(const char *path);
// The file in a game directory whose lock says that a game runs there.
constexpr const char *LOCK_NAME = ".lock";
// Makes a game directory the player's alone: when `dir` lies directly in
// the per-user directory, both lose all group and other access (0700), and
// so do the regular files directly in them (0600 for a file made 0644),
// but for a file in the per-user directory that others could write (its
// configuration is then refused, not trusted once tightened). Any other
// directory is left as it is.
void make_private(const char *dir);
// Makes the game directory `dir` private (make_private) and takes an
// advisory lock on its lock file, made 0600 and opened for writing (never
// through a link), held while the process lives: the system lets it go when
// the process ends, however it ends, so no lock outlives its game. Whatever
// else stands at the lock file's name (a lock file found open to others or
// not the player's, a link, a pipe, a folder) is passed over, left as it
// is, for the next of a few names (".lock-2" and on), the same for every
// start. A second call lets go of the first lock. 0 held; 1 another process
// holds it; -1 it could not be taken (errno tells why).
int hold_lock(const char *dir);
int64_t now_seconds();
struct clock_fields {
    int minute, hour, yday, year;  // year less 1900
};
clock_fields local_clock();
void sleep_ms(int ms);
