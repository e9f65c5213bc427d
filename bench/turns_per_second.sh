#!/bin/sh
# Turns per second of the real program: plyx plays the largest game the
# files can hold through 10,000 typed commands on the plain console, output
# to /dev/null; the median of 5 runs. Also start-up and quit against the
# floor of starting `cat` on the same machine, and the system calls a turn
# makes (with strace, when installed).
# Usage: bench/turns_per_second.sh BUILD_DIR [LINES]
set -eu
build=${1:?usage: turns_per_second.sh BUILD_DIR [LINES]}
lines=${2:-10000}
build=$(cd "$build" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
name=$("$build/plyx-largest-game" "$dir")

# The introduction's Return and the instructions refused, then commands
# that never end the game, and QUIT.
{
  echo
  echo N
  i=2
  while [ "$i" -lt "$lines" ]; do
    case $((i % 8)) in
      0) echo LOOK ;; 1) echo WAIT ;; 2) echo GET GEMAA ;; 3) echo DROP GEMAA ;;
      4) echo NORTH ;; 5) echo SOUTH ;; 6) echo INVENTORY ;; 7) echo EXAMINE GEMAB ;;
    esac
    i=$((i + 1))
  done
  echo QUIT
  echo Y
} > session.txt
printf '\nN\nQUIT\nY\n' > quit.txt

now() { date +%s%N; }
# The median of 5 runs of a command line, in nanoseconds.
median() {
  for run in 1 2 3 4 5; do
    start=$(now)
    sh -c "$1" > /dev/null 2>&1 || true
    echo $(( $(now) - start ))
  done | sort -n | sed -n 3p
}
plyx="'$build/plyx' --plain --no-delay --seed 1 $name"

session=$(median "$plyx < session.txt > /dev/null")
startup=$(median "$plyx < quit.txt > /dev/null")
floor=$(median "cat $name.DA1 < quit.txt > /dev/null")
echo "commands typed: $lines"
awk -v ns="$session" -v n="$lines" 'BEGIN { printf "session: %.1f ms, %.0f turns/s\n", ns / 1e6, n / (ns / 1e9) }'
awk -v s="$startup" -v f="$floor" 'BEGIN { printf "start-up and quit: %.2f ms; cat floor: %.2f ms; ratio %.2f\n", s / 1e6, f / 1e6, s / f }'
if command -v strace > /dev/null 2>&1; then
  strace -c -o calls.txt "$build/plyx" --plain --no-delay --seed 1 "$name" < session.txt > /dev/null 2>&1 || true
  awk -v n="$lines" '$NF ~ /^(write|read|lseek|openat|ioctl|total)$/ && $4 ~ /^[0-9]+$/ {
    printf "system calls %s: %d (%.2f a turn)\n", $NF, $4, $4 / n }' calls.txt
fi
