#!/bin/sh
# The demo adventure as a showcase: plyx-inspect --check finds it clean,
# and its source as plyx-inspect prints it, written back by the game
# writer, gives the same files byte for byte.
# Usage: demo_showcase.sh WRITER INSPECT GAMEDIR
set -eu
writer=$1
inspect=$2
game=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's own files only: a printer file or saved games that a player
# left beside the demo are no part of it.
mkdir "$work/game"
for extension in DA1 DA2 DA3 DA4 DA5 'D$$' TTL INS; do
  [ ! -e "$game/HOLLOW.$extension" ] || cp "$game/HOLLOW.$extension" "$work/game/"
done
game=$work/game
"$inspect" --check "$game/HOLLOW" > "$work/problems" || { cat "$work/problems"; exit 1; }
"$inspect" "$game/HOLLOW" > "$work/hollow.game"
"$writer" "$work/hollow.game" "$work/again" 2> "$work/warnings"
[ ! -s "$work/warnings" ] || { cat "$work/warnings"; exit 1; }
for f in "$game"/HOLLOW.*; do
  cmp "$f" "$work/again/$(basename "$f")" || exit 1
done
[ "$(ls "$work/again" | wc -l)" = "$(ls "$game"/HOLLOW.* | wc -l)" ] || { ls "$work/again"; exit 1; }
echo ok
