#!/bin/sh
# UNDO keeps the last 100 lines: after 101 moves, 100 UNDOs take back 100
# of them and the next finds nothing; one move stays in the report.
# Usage: undo_limit.sh PLYX GAMEDIR
set -eu
plyx=$1
game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's own files only, not what a player left beside the demo.
for extension in DA1 DA2 DA3 DA4 DA5 'D$$' TTL INS; do
  [ ! -e "$game/HOLLOW.$extension" ] || cp "$game/HOLLOW.$extension" "$work/"
done
cd "$work"
{
  printf '\nn\n'  # the introduction's pause, no instructions
  i=0; while [ $i -lt 101 ]; do printf 'wait\n'; i=$((i + 1)); done
  i=0; while [ $i -lt 101 ]; do printf 'undo\n'; i=$((i + 1)); done
} > keys
"$plyx" --plain --no-delay --seed 1 HOLLOW < keys > out
undone=$(grep -c '^Previous turn undone\.$' out || true)
nothing=$(grep -c '^There is nothing to undo\.$' out || true)
[ "$undone" = 100 ] || { echo "undone $undone times, not 100"; exit 1; }
[ "$nothing" = 1 ] || { echo "nothing to undo $nothing times, not 1"; exit 1; }
grep -q 'in 1 turns\.$' out || { echo "the report does not count one turn"; tail -3 out; exit 1; }
echo ok
