#!/usr/bin/env bash
# A text edit rebuilds only what reads the texts. A scratch copy of the
# project, pruned to the text compiler, one source of the kernel and one of
# the game (which includes the generated names like every other), is built
# with the project's own CMake rules; then:
#   - a second build does nothing (the text rules have settled);
#   - one word of a text changed recompiles the database alone, puts the
#     change in it, and leaves the names header as it was, its time
#     included. The text is a probe of the test's own, written into the
#     copy under a text number the game leaves free, so that no change to
#     the game's prose touches what the test edits;
#   - an object's name changed rewrites the header, and the game's source
#     that includes it is recompiled.
#   text_edit_rebuild.sh <source dir> <cmake> <c++ compiler>
set -euo pipefail
src=$1 cmake=$2 cxx=$3
scratch=$(mktemp -d /tmp/zendry_rebuild_XXXXXX)
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/src build=$scratch/build
mkdir -p "$copy"
cp -r "$src/CMakeLists.txt" "$src/tools" "$src/kernel" "$src/display" "$src/game" "$copy/"
# One source of the kernel (its library must have one) and one of the game.
find "$copy/kernel" "$copy/display" -name '*.cpp' ! -name main.cpp ! -name user_db.cpp ! -name reset.cpp -delete
find "$copy/game" -name '*.cpp' ! -path '*/turn/chain.cpp' -delete
# The probe text, under the first text number that no text source writes.
probe_number=$(cat "$copy"/game/text/*.fab | awk '
  $1 == "@text" { used[$2] = 1 }
  END { for (n = 1264; n <= 3571; n++) if (!(n in used)) { print n; exit } }')
[ -n "$probe_number" ] || { echo "FAIL: no text number is free for the probe"; exit 1; }
probe=$copy/game/text/rebuild-probe.fab
printf '@text %s\nThe rebuild probe says one.\n' "$probe_number" >"$probe"

fail() {
  echo "FAIL: $*"
  exit 1
}

# Builds the game's objects and its database; what was done, one line each.
steps() {
  make -C "$build" --no-print-directory zendry_game zendry_db 2>&1 |
    grep -E 'Building CXX|Compiling texts|Naming' | sed 's/^\[ *[0-9]*%\] //' || true
}

"$cmake" -S "$copy" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
first=$(steps)
grep -q 'chain.cpp.o' <<<"$first" || fail "the first build compiled no game source: $first"

again=$(steps)
[ -z "$again" ] || fail "a second build with nothing changed did: $again"

header=$build/generated/game_names.h
touch -d '2001-01-01 00:00' "$header"  # long before the build, so that a rewrite shows
before=$(stat -c %Y "$header")
database=$build/zendry_db.cpp
cp "$database" "$scratch/database.before"
sed -i 's/says one/says two/' "$probe"
grep -q 'says two' "$probe" || fail "the probe was not edited"
edited=$(steps)
echo "one word of a text changed:"
echo "$edited"
grep -q 'zendry_db.cpp.o' <<<"$edited" || fail "the text edit did not recompile the database"
cmp -s "$database" "$scratch/database.before" && fail "the text edit left the database as it was"
if grep 'Building CXX' <<<"$edited" | grep -v 'zendry_db.cpp.o'; then
  fail "the text edit recompiled more than the database"
fi
[ "$(stat -c %Y "$header")" = "$before" ] || fail "the names header was written again with the same content"

sed -i 's/^\.name steps$/.name stairs/' "$copy/game/text/objects.fab"
renamed=$(steps)
echo "an object's name changed:"
echo "$renamed"
grep -q 'OBJ_STAIRS' "$header" || fail "the renamed object is not in the names header"
grep -q 'chain.cpp.o' <<<"$renamed" || fail "a changed name did not recompile the game's source that includes it"
echo "PASS"
