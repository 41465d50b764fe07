// POSIX implementations of the platform layer.
#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <initializer_list>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const char *home_dir() {
    const char *h = getenv("HOME");
    return (h && *h) ? h : nullptr;
}

int change_dir(const char *path) { return chdir(path) == 0 ? 0 : -1; }

// The game's directories hold its saved games, transcripts and log: only
// the player may list or enter them.
int make_dir(const char *path) { return mkdir(path, 0700) == 0 ? 0 : -1; }

int current_dir(char *buf, int size) { return getcwd(buf, size_t(size)) ? 0 : -1; }

int path_exists(const char *path) {
    struct stat st;
    return stat(path, &st) == 0;
}

int is_directory(const char *path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int is_regular_file(const char *path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// The limit tests put on removing and renaming files: how many more are
// done; -1 no limit.
static int64_t removal_budget = -1;

void limit_removals(int64_t budget) { removal_budget = budget; }

// Whether one more removal or rename may be done (else errno is EIO).
static bool removal_allowed() {
    if (removal_budget < 0) return true;
    if (removal_budget == 0) {
        errno = EIO;
        return false;
    }
    removal_budget--;
    return true;
}

int remove_file(const char *path) {
    if (!removal_allowed()) return -1;
    if (unlink(path) == 0 || errno == ENOENT) return 0;
    return -1;
}

int rename_file(const char *from, const char *to) {
    if (!removal_allowed()) return -1;
    return rename(from, to) == 0 ? 0 : -1;
}

int is_there(const char *path) {
    struct stat st;
    return lstat(path, &st) == 0;
}

int is_link(const char *path) {
    struct stat st;
    return lstat(path, &st) == 0 && S_ISLNK(st.st_mode);
}

int open_game_file(const char *path, int flags) {
    const int fd = open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return errno == ENXIO ? (errno = ENODEV, -1) : -1;  // a pipe or socket
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
        close(fd);
        errno = err;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FILE *read_game_file(const char *path) {
    const int fd = open_game_file(path, O_RDONLY);
    if (fd < 0) return nullptr;
    FILE *f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
}

const char *file_problem(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case ELOOP: return "it is a link";
    case EISDIR: return "it is a folder";
    case ENODEV: return "it is not a plain file";
    case EFBIG: return "it is larger than any file the game writes";
    default: return strerror(err);
    }
}

int unsafe_here() {
    struct stat st;
    if (stat(".", &st) != 0 || st.st_uid != geteuid()) return 1;
    return (st.st_mode & 022) ? 2 : 0;
}

// The limits tests put on write_at.
static struct {
    int64_t budget = -1;  // bytes still written; -1 no limit
    bool growth;          // no file grows
    int err;
} write_limit;

void limit_writes(int64_t budget, bool growth, int err) { write_limit = {budget, growth, err}; }

int write_at(int fd, const void *bytes, size_t len, int64_t offset) {
    const char *p = static_cast<const char *>(bytes);
    int err = 0;
    if (write_limit.budget >= 0 && int64_t(len) > write_limit.budget) {
        len = size_t(write_limit.budget);
        err = write_limit.err;
    }
    struct stat st;
    if (write_limit.growth && fstat(fd, &st) == 0 && offset + int64_t(len) > st.st_size) {
        len = st.st_size > offset ? size_t(st.st_size - offset) : 0;
        err = write_limit.err;
    }
    for (size_t done = 0; done < len;) {
        ssize_t n = pwrite(fd, p + done, len - done, off_t(offset + int64_t(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += size_t(n);
        if (write_limit.budget >= 0) write_limit.budget -= n;
    }
    return err;
}

void sync_dir_of(const char *path) {
    char dir[PATH_SIZE];
    const char *slash = strrchr(path, '/');
    if (!slash) {
        snprintf(dir, sizeof dir, ".");
    } else if (snprintf(dir, sizeof dir, "%.*s", int(slash - path), path) >= int(sizeof dir)) {
        return;
    }
    int fd = open(dir[0] ? dir : "/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Takes group and other access away from the directory dir_fd and from
// every regular file directly in it, where the player owns them. Links are
// not followed and subdirectories are left as they are. With
// `spare_writable`, a file that others could write is left as it is: the
// configuration among them, which the start refuses to read and tells of
// until the player has looked at it (tightened, it would be trusted as if
// no one else could have changed it).
static void strip_others(int dir_fd, bool spare_writable) {
    struct stat st;
    const uid_t me = geteuid();
    if (fstat(dir_fd, &st) == 0 && st.st_uid == me && (st.st_mode & 077)) fchmod(dir_fd, st.st_mode & 07700);
    int list_fd = dup(dir_fd);
    if (list_fd < 0) return;
    DIR *d = fdopendir(list_fd);
    if (!d) {
        close(list_fd);
        return;
    }
    while (dirent *e = readdir(d)) {
        // Lock files are passed over, not tightened, when others could have
        // opened them (hold_lock).
        if (strncmp(e->d_name, LOCK_NAME, strlen(LOCK_NAME)) == 0) continue;
        if (fstatat(dir_fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const bool spared = spare_writable && (st.st_mode & 022);
        if (S_ISREG(st.st_mode) && st.st_uid == me && (st.st_mode & 077) && !spared)
            fchmodat(dir_fd, e->d_name, st.st_mode & 07700, 0);
    }
    closedir(d);
}

// Whether the resolved directory `dir` lies directly in the per-user
// directory (HOME/fablet, or HOME/ablet where that is the one in use).
static bool in_user_dir(const char *dir) {
    const char *home = home_dir();
    if (!home) return false;
    char parent[PATH_SIZE], user[PATH_SIZE], path[PATH_SIZE];
    const char *slash = strrchr(dir, '/');
    if (!slash || slash == dir) return false;
    snprintf(parent, sizeof parent, "%.*s", int(slash - dir), dir);
    for (const char *name : {"fablet", "ablet"}) {
        if (snprintf(path, sizeof path, "%s/%s", home, name) >= int(sizeof path)) return false;
        if (realpath(path, user) && strcmp(user, parent) == 0) return true;
    }
    return false;
}

static void strip_others_at(const char *path, bool spare_writable) {
    int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    strip_others(fd, spare_writable);
    close(fd);
}

void make_private(const char *dir) {
    char real[PATH_SIZE];
    if (!realpath(dir, real) || !in_user_dir(real)) return;
    strip_others_at(real, false);
    *strrchr(real, '/') = 0;  // the per-user directory above it, which holds the configuration
    strip_others_at(real, true);
}

// Opens and locks the lock file at path: its descriptor; -2 when another
// process holds the lock; -1 when it could not be taken.
static int take_lock(const char *path) {
    // Opened for writing: only the player can, so no one else can take the
    // lock. Not through a link, and never waiting on a pipe put there.
    int fd = open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        close(fd);
        errno = EPERM;
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(fd);
        errno = err;
        return err == EWOULDBLOCK ? -2 : -1;
    }
    return fd;
}

// Whether what stands at a lock name (lstat's st) is a lock file that only
// the player could ever have opened: a plain file of the player's, closed
// to others. Anything else (a lock file an earlier version left open to
// all, another account's file, a link, a folder, a pipe) may be held open,
// and locked, by another account's process however it is changed now.
static bool own_lock_file(const struct stat &st) {
    return S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

int hold_lock(const char *dir) {
    static int held = -1;
    if (held >= 0) close(held);
    held = -1;
    make_private(dir);
    // The lock is on the first of the lock names that is free or holds the
    // player's own lock file. What stands at a name before it is passed
    // over, never changed or removed: so every start finds the same name,
    // and starts at once lock the same file.
    constexpr int NAMES = 10;
    for (int k = 1; k <= NAMES; k++) {
        char path[PATH_SIZE];
        const int n = k == 1 ? snprintf(path, sizeof path, "%s/%s", dir, LOCK_NAME)
                             : snprintf(path, sizeof path, "%s/%s-%d", dir, LOCK_NAME, k);
        if (n >= int(sizeof path)) return -1;
        struct stat st;
        if (lstat(path, &st) == 0 && !own_lock_file(st)) continue;
        const int fd = take_lock(path);
        if (fd >= 0) {
            held = fd;
            return 0;
        }
        return fd == -2 ? 1 : -1;
    }
    errno = EEXIST;
    return -1;
}

int64_t now_seconds() { return int64_t(time(nullptr)); }

clock_fields local_clock() {
    time_t t = time(nullptr);
    struct tm tmv;
    localtime_r(&t, &tmv);
    return {tmv.tm_min, tmv.tm_hour, tmv.tm_yday, tmv.tm_year};
}

void sleep_ms(int ms) {
    if (ms <= 0) return;
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}
