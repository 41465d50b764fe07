// Types lines into a program on a pseudo-terminal as a player does (see
// terminal.h): the program's output is read as it comes, and what it ends
// with tells whether it waits for a line, for return at a page break, or
// for the echo of the key just typed.
#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace terminal {

namespace {

constexpr int QUIET_MS = 120000;  // no output for this long: the program is stuck

enum got { DATA, CLOSED, QUIET };

struct screen {
    int master;
    std::string tail;  // the end of the output read so far

    // Reads what the program wrote: CLOSED once it has closed the
    // terminal (it has ended), QUIET when it wrote nothing for QUIET_MS.
    got read_more() {
        pollfd p = {master, POLLIN, 0};
        if (poll(&p, 1, QUIET_MS) <= 0) return QUIET;
        char buf[4096];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) return CLOSED;
        tail.append(buf, size_t(n));
        if (tail.size() > 256) tail.erase(0, tail.size() - 256);
        return DATA;
    }
    bool ends_with(const std::string &s) const {
        return tail.size() >= s.size() && tail.compare(tail.size() - s.size(), s.size(), s) == 0;
    }
    void type(char c) {
        while (write(master, &c, 1) != 1) {
        }
    }
};

}  // namespace

result type_lines(const std::function<void()> &exec_child, const std::vector<std::string> &lines) {
    result r;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return r;
    const std::string slave_name = ptsname(master);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int slave = open(slave_name.c_str(), O_RDWR);
        ioctl(slave, TIOCSCTTY, 0);
        const winsize size = {24, 80, 0, 0};
        ioctl(slave, TIOCSWINSZ, &size);
        dup2(slave, 0);
        dup2(slave, 1);
        close(slave);
        close(master);
        exec_child();
        _exit(127);
    }
    screen s{master, {}};
    size_t next = 0;  // the next line to type; lines.size() + 1 once the end of input is typed
    got last = DATA;
    while ((last = s.read_more()) == DATA) {
        if (s.ends_with("[More?] ")) {
            s.tail.clear();
            s.type('\n');
        } else if (s.ends_with("? ") && next <= lines.size()) {
            s.tail.clear();
            if (next++ == lines.size()) {
                s.type('\x04');
                continue;
            }
            for (char c : lines[next - 1]) {
                s.type(c);
                while (last == DATA && !s.ends_with(std::string(1, c))) last = s.read_more();
                if (last != DATA) break;
                s.tail.clear();
            }
            if (last != DATA) break;
            s.type('\n');
        }
    }
    if (last == QUIET) kill(pid, SIGKILL);
    int status = 0;
    rusage ru = {};
    wait4(pid, &status, 0, &ru);
    close(master);
    r.maxrss_kb = ru.ru_maxrss;
    r.ok = last == CLOSED && next == lines.size() + 1;
    return r;
}

}  // namespace terminal
