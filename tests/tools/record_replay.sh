#!/bin/sh
# --record: the keys typed go into the file as the plain console reads
# them (CR LF as LF, Escape and a scan code as they came, UTF-8 as typed),
# and the file typed back with the same seed gives the same session.
# Usage: record_replay.sh PLYX GAMEDIR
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
printf 'n\r\nlook\r\nab\bc\r\n\033;\r\nget lamp\303\251\nq\r\ny\r\n' > keys
"$plyx" --plain --no-delay --seed 7 --record recorded HOLLOW < keys > first
"$plyx" --plain --no-delay --seed 7 HOLLOW < recorded > second
printf 'n\nlook\nab\bc\n\033;\nget lamp\303\251\nq\ny\n' > expected
cmp expected recorded || { echo "the recording differs from the keys typed"; od -c recorded; exit 1; }
cmp first second || { echo "the replay differs from the session"; diff first second; exit 1; }
# A recording that cannot be written is said in one line, on standard
# error, and the game is played all the same.
"$plyx" --plain --no-delay --seed 7 --record "$work/no/such/dir/keys" HOLLOW < keys > third 2> said
printf 'plyx: cannot record the keys into %s (No such file or directory); the game goes on without a recording.\n' \
  "$work/no/such/dir/keys" > expected_said
cmp expected_said said || { echo "said:"; cat said; exit 1; }
cmp first third || { echo "the game without its recording differs"; diff first third; exit 1; }
# Only the usage shown: the file named is not touched.
echo keep > kept
"$plyx" --plain --record kept > /dev/null 2>&1 < /dev/null
[ "$(cat kept)" = keep ] || { echo "a run that only showed the usage emptied the file"; exit 1; }
"$plyx" --plain --record kept NOSUCH > /dev/null 2>&1 < /dev/null
[ "$(cat kept)" = keep ] || { echo "a run whose game was not found emptied the file"; exit 1; }
echo ok
