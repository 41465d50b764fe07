#!/usr/bin/env bash
# Measures the game (`make bench`) and prints the README's Figures section:
# the real binaries measured from outside by bench/turns.cpp, each row
# naming the display it measures (start-up, the command of the walkthrough,
# of a realistic mix and by command class in games played in the game under
# way, with and without the autosave, in the plain console, and the classes'
# instructions also in the -C console, replayed and typed on a terminal;
# peak memory, a long game played whole, its journal log and resume, the
# page's round trip with and without the autosave, the -C console line
# editor's instructions a line along a long sitting; the things compared run
# in turn, round after round), and the kernel's own costs of saving,
# restoring, undo and the autosave by bench/persist_bench.cpp (medians of
# five repetitions).
#   scripts/bench.sh [build-dir]            print the section
#   scripts/bench.sh [build-dir] --readme   and put it in README.md
# With PEER set to another interpreter's command line (PEER_GAME: a file of
# commands it plays as a long game), that interpreter is measured in the
# same interleaved rounds; its rows are printed after the section, never
# put in README.md.
set -euo pipefail
build=build-bench
readme=0
for arg in "$@"; do
  case $arg in
    --readme) readme=1 ;;
    *) build=$arg ;;
  esac
done

load_before=$(cut -d' ' -f1 /proc/loadavg)
all_rows=$(BENCH_PEER=${PEER:-} BENCH_PEER_GAME=${PEER_GAME:-} \
  "$build/bench/turn_bench" "$build/zendry" "$build/bench/zendry_play" tests/transcripts/walkthrough.cmd)
rows=$(grep -v '^| beside the peer' <<<"$all_rows" || true)
peer_rows=$(grep '^| beside the peer' <<<"$all_rows" || true)

# The kernel's benchmarks: "name,iterations,real_time,cpu_time,time_unit,..."
# for each median; the wall time of one in microseconds.
csv=$("$build/bench/persist_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null)
kernel() {
  awk -F, -v name="\"$1_median\"" '$1 == name {
    t = $3; u = $5
    if (u == "ns") t /= 1000; else if (u == "ms") t *= 1000; else if (u == "s") t *= 1000000
    if (t >= 1000) printf "%.2f ms", t / 1000; else if (t >= 10) printf "%.0f us", t; else printf "%.2f us", t
  }' <<<"$csv"
}

section=$(cat <<EOF
## Figures

Measured with \`make bench\` in one run, on $(nproc) cores of $(uname -m) ($(uname -r)),
a machine shared with other work while it ran (its load average at the start and at
the end: $load_before and $(cut -d' ' -f1 /proc/loadavg)), with the build in $build. The things compared
run in turn, round after round (eleven rounds; thirty-one for the start-up), so that
a drift of the machine's speed touches each alike. A time is the median over the
rounds; a difference or a ratio is taken within each round, and its median is
followed in brackets by its spread over the rounds, from the first quartile to the
third: the machine's noise, which a single figure would hide. A peak of memory is
the largest of the rounds; sizes, counts and instructions, the same from run to run,
come from one run.

Each row begins with the display it measures. The plain console is the game with
\`BROWSER NONE\` in its configuration and no \`-C\`: its text has no margin and its
lines are read straight from its standard input. The -C console is the one played at
a terminal (\`zendry -C\`, \`make play\`): its text has a margin and, on a terminal,
page breaks, and its lines are read through its line editor (readline), also when
its standard input is no terminal. On a terminal here means on a pseudo-terminal of
80 columns and 24 lines, with a UTF-8 locale, typed into as a player types: a line
once the game shows its prompt, a key at a time, each key once the one before has
been echoed, and return at a page break. The page is the browser display, served by the game on the loopback;
a client of the benchmark's own speaks its protocol in place of the browser. The
kernel's rows are measured inside the kernel, with no display.

Start-up is split into loading the program (\`zendry -v\`, which ends before the
game starts) and the game's own start, beside \`/bin/echo\`; the -C console's peak
memory at start is taken on a terminal, where the end of input is typed at its first
prompt. Commands are measured over long replayed command files through the binaries
(processor time as the system accounts it to the process, system calls included, and
wall time), per command given (the game's count of turns, given beside, leaves out
some of them, such as \`score\`): a replay of no command in the same round takes
the start-up off, and each replay has a new home, as a new player's game. They are
the winning walkthrough in the game as it stands, and games played from "begin" by
the benchmark's own player in \`zendry_play\` (the game as it stands, its autosave
on or left out), who moves by the ways it has found to lead somewhere, takes and
drops what is there to take or drop, examines what is there, answers the game's
questions and goes back to water when it is thirsty: a game of a realistic mix of
commands, played close to the game's limit of turns, and one of each command class.
How many of its moves moved and of its takes and drops took or dropped is given
beside them. The mix's game is also played whole, from launch to exit, by the game
as it stands, as a long game; the game then resumes it at its next start, compared
with a new game started in a home played in before (the game's folder and persistent
data already there, as for a returning player), both started with nothing typed.

The command classes are also counted in instructions, by valgrind's callgrind, the
same from run to run whatever else the machine does (each counted run is given the
same small environment, with a UTF-8 locale as a terminal has: the line editor reads
it, and the environment's size would move the stack and a few instructions with it),
though they leave out the system's own work for the process (such as writing a file)
and the time an instruction waits for memory, which processor time holds: replayed in
the plain console and in the -C console, and typed into the -C console on a terminal,
each less the same start with no command. The first word of a game that the vocabulary
does not know (an unknown word, or a misspelt one) builds the table of the words the
game prints, once in the game: the unknown and misspelt words' ratios are given from
the game's start, that build included, and in the steady state, where a replay of each
game's first ten commands (the first such word among them) is taken off in place of
the replay of none. Lines typed through the -C console's line editor are kept for
recall up to its bound: the mix's commands are given to the game as it stands in a
file on its standard input, which the line editor reads as well, and the instructions
within the line editor's calls alone are counted, a line of the first thousand, of the
second and of the last of a long sitting. Autosaves are counted from the files the
game leaves.

The page's round trip runs from the client's connection to the end of the answer, in
a game with the autosave and one without it (the same commands in the same binary),
in turn round after round; every other turn is requested 2 ms after the answer
before, as by a player who reads it, the others as soon as it has come. The autosave
is written before the answer is sent, so that a turn shown is a turn kept: what it
adds to a turn is the difference of the two games' medians within each round.

The kernel's own costs are measured inside it, over a small fixture game (medians of
five repetitions). \`make bench PEER='<command line>' PEER_GAME=<commands>\` measures
another interpreter in the same rounds, beside the game (printed after this section,
never kept here).

| what | figure |
|---|---|
$rows
| kernel: save a game (written to a temporary file, synced to the disk, renamed; with its journal of 50 commands) | $(kernel BM_Save) |
| kernel: restore a game, with its journal | $(kernel BM_Restore) |
| kernel: resume the autosave (the game, the transcript of its turn, its journal) | $(kernel BM_ResumeAutosave) |
| kernel: undo and redo one command | $(kernel BM_UndoRedoOneCommand) |
| kernel: undo and redo 1000 commands at once | $(kernel BM_UndoAllCommands/1000) |
| kernel: record one command in the undo journal | $(kernel BM_RecordCommand) |
| kernel: a turn boundary: journal record and autosave (journal of 1000 commands) | $(kernel BM_TurnBoundaryWithAutosave/1000) |
EOF
)

echo "$section"
if [ -n "$peer_rows" ]; then
  printf '\nBeside the peer (%s), in the same rounds:\n\n| what | figure |\n|---|---|\n%s\n' "$PEER" "$peer_rows"
fi
if [ "$readme" = 1 ]; then
  # The section runs from its heading to the next heading.
  awk -v section="$section" '
    /^## Figures/ { print section; print ""; skip = 1; next }
    skip && /^## / { skip = 0 }
    !skip { print }
  ' README.md > README.md.new
  mv README.md.new README.md
  echo "(README.md updated)"
fi
