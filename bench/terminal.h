// Types lines into a program on a pseudo-terminal, as a player at a terminal
// does: a line is typed once the program waits for one, a key at a time,
// each key once the one before has been echoed, and return at its end.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace terminal {

struct result {
    long maxrss_kb = 0;  // the program's peak memory
    bool ok = false;     // every line typed and the program ended by itself
};

// Runs the program that `exec_child` starts (it is called in the child,
// after the terminal is made its standard input and output, and does not
// return; TERM is its to set) on a terminal of 80 columns and 24 lines.
// The program waits for a line when its output ends in its prompt, "? ",
// and for return when it ends in a page break, "[More?] "; after the last
// line, the end of input (^D) is typed at the prompt.
result type_lines(const std::function<void()> &exec_child, const std::vector<std::string> &lines);

}  // namespace terminal
