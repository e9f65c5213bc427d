#!/bin/sh
# The README's play command, the manual pages and --help agree: every
# option --help names is in plyx(1) and in the README, the README's play
# command plays the demo, and plyx-inspect's options are in its page.
# Usage: docs_agree.sh SOURCEDIR BUILDDIR
set -eu
src=$1
build=$2
fail=0
for option in $("$build/plyx" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
  man=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
  grep -q "^\.B.*$man" "$src/man/plyx.1" || { echo "plyx(1) lacks $option"; fail=1; }
  grep -q "\`$option" "$src/README.md" || { echo "the README lacks $option"; fail=1; }
done
for option in $("$build/plyx-inspect" --help | sed -n 's/^  \(--[a-z=-]*\).*/\1/p'); do
  man=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
  grep -q "$man" "$src/man/plyx-inspect.1" || { echo "plyx-inspect(1) lacks $option"; fail=1; }
done
# The author's tools: every option of their --help in their page and the README.
for tool in plyx-test plyx-explore; do
  for option in $("$build/$tool" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
    man=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    grep -q "^\.B.*$man" "$src/man/$tool.1" || { echo "$tool(1) lacks $option"; fail=1; }
    grep -q "\`$option" "$src/README.md" || { echo "the README lacks $tool's $option"; fail=1; }
  done
done
# The play command of the README, as written there, run in the source tree.
play=$(sed -n 's/.*&& \(\.\/build\/plyx [^ ]*\)$/\1/p' "$src/README.md" | head -1)
[ "$play" = "./build/plyx build/games/hollow/HOLLOW" ] || { echo "the README's play command is \"$play\""; fail=1; }
game=${play#./build/plyx build/}
printf '\nn\n' | "$build/plyx" --plain --no-delay "$build/$game" | grep -q 'leaning oak' || { echo "the play command plays nothing"; fail=1; }
# The play command builds only what playing needs: the program and the
# demo's files, not every test and fuzzer.
grep -q 'cmake --build build -j"$(nproc)" --target plyx hollow_game && \./build/plyx build/games/hollow/HOLLOW$' "$src/README.md" ||
  { echo "the README's play command builds more than plyx and the demo"; fail=1; }
# The web build runs in parallel, the benchmark's driver is installed
# before it runs, and the web sizes say which build they are for.
grep -q 'emcmake cmake -S \. -B build-web && cmake --build build-web -j' "$src/README.md" ||
  { echo "the README's web build has no -j"; fail=1; }
grep -A1 'node bench/web_first_screen.mjs' "$src/README.md" | grep -q 'after `npm ci --prefix tests/web`' ||
  { echo "the README's web benchmark lacks npm ci"; fail=1; }
grep -q 'plyx.wasm` *$\|`plyx.wasm` was' "$src/README.md" && grep -q 'configuration (no `CMAKE_BUILD_TYPE`)' "$src/README.md" ||
  { echo "the README's web sizes do not say their build type"; fail=1; }
# The manual's demo path is where the demo is installed.
grep -q 'share/plyx/hollow/HOLLOW' "$src/man/plyx.1" && grep -q 'DESTINATION share/plyx/hollow' "$src/cmake/install.cmake" ||
  { echo "plyx(1) and the install disagree on the demo"; fail=1; }
[ $fail = 0 ] && echo ok
exit $fail
