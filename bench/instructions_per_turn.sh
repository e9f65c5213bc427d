#!/bin/sh
# Instructions a turn, counted by callgrind (stable on a shared machine):
# plyx plays the largest game through the benchmark session of
# turns_per_second.sh (LINES typed commands, default 10000) and through a
# session of WAITs, less the instructions of starting and quitting; also the
# peak resident size of the benchmark session (GNU time), UNDO on.
# Usage: bench/instructions_per_turn.sh BUILD_DIR [LINES]
set -eu
build=${1:?usage: instructions_per_turn.sh BUILD_DIR [LINES]}
lines=${2:-10000}
build=$(cd "$build" && pwd)
if ! command -v valgrind > /dev/null 2>&1; then
  echo "instructions_per_turn.sh: valgrind is missing (Debian package valgrind)" >&2
  exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
name=$("$build/plyx-largest-game" "$dir")

session() {  # $1: the command of every line, or "mixed" for the benchmark session
  echo
  echo N
  i=2
  while [ "$i" -lt "$lines" ]; do
    if [ "$1" = mixed ]; then
      case $((i % 8)) in
        0) echo LOOK ;; 1) echo WAIT ;; 2) echo GET GEMAA ;; 3) echo DROP GEMAA ;;
        4) echo NORTH ;; 5) echo SOUTH ;; 6) echo INVENTORY ;; 7) echo EXAMINE GEMAB ;;
      esac
    else
      echo "$1"
    fi
    i=$((i + 1))
  done
  echo QUIT
  echo Y
}
session mixed > mixed.txt
session WAIT > wait.txt
printf '\nN\nQUIT\nY\n' > quit.txt

count() {  # instructions of plyx reading $1
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/plyx" --plain --no-delay --seed 1 \
    "$name" < "$1" 2>&1 > /dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
start=$(count quit.txt)
mixed=$(count mixed.txt)
wait=$(count wait.txt)
echo "commands typed: $lines"
awk -v s="$start" -v m="$mixed" -v w="$wait" -v n="$lines" 'BEGIN {
  printf "start-up and quit: %d instructions\n", s
  printf "benchmark session: %.0f instructions a turn\n", (m - s) / (n - 2)
  printf "WAIT session: %.0f instructions a turn\n", (w - s) / (n - 2) }'
if [ -x /usr/bin/time ]; then
  /usr/bin/time -v "$build/plyx" --plain --no-delay --seed 1 "$name" < mixed.txt > /dev/null 2> time.txt || true
  grep "Maximum resident set size" time.txt
fi
