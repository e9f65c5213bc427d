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
# A recording that cannot be written is said in one line on the error
# output, and nothing runs.
out=$("$plyx" --plain --record "$work/no/such/dir/keys" HOLLOW < keys 2> errors)
[ -z "$out" ] || { echo "got on the output: $out"; exit 1; }
[ "$(cat errors)" = "plyx: cannot write the recording $work/no/such/dir/keys" ] || { echo "got: $(cat errors)"; exit 1; }
echo ok
