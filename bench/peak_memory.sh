#!/bin/sh
# The peak memory of plyx playing the demo game through a long script of
# typed lines (default 10000), measured by GNU time.
# Usage: bench/peak_memory.sh BUILD_DIR [LINES]
set -eu
build=${1:?usage: peak_memory.sh BUILD_DIR [LINES]}
lines=${2:-10000}
build=$(cd "$build" && pwd)
if [ ! -x /usr/bin/time ]; then
  echo "peak_memory.sh: /usr/bin/time is missing (Debian package time)" >&2
  exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The game's own files only, not a printer file or saved games left beside it.
for extension in DA1 DA2 DA3 DA4 DA5 'D$$' TTL INS; do
  cp "$build/games/hollow/HOLLOW.$extension" "$dir"/
done
# The first lines pass the introduction and refuse the instructions; the
# rest go between the glade and the ring of stones and handle the lamp,
# never ending the game.
{
  echo
  echo N
  i=2
  while [ "$i" -lt "$lines" ]; do
    case $((i % 10)) in
      0) echo WEST ;; 1) echo LOOK ;; 2) echo EAST ;; 3) echo GET LAMP ;;
      4) echo INVENTORY ;; 5) echo DROP LAMP ;; 6) echo WAIT ;; 7) echo EXAMINE LAMP ;;
      8) echo SCORE ;; 9) echo HELP ;;
    esac
    i=$((i + 1))
  done
} > "$dir/script.txt"
cd "$dir"
/usr/bin/time -v "$build/plyx" --plain --no-delay --seed 1 HOLLOW \
  < script.txt > output.txt 2> time.txt || true
echo "lines typed: $(wc -l < script.txt)"
echo "prompts answered: $(grep -o 'Now what?' output.txt | wc -l)"
echo "not understood: $(grep -c "understand" output.txt || true)"
grep -E "Maximum resident set size|Elapsed \(wall clock\)" time.txt
