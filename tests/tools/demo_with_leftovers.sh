#!/bin/sh
# A copy of the demo's folder as a player leaves it: a printer file from
# SCRIPT, saved games and a stray file beside the game's own files. The
# tools' tests run on it too, since each must play its own copy of the
# game files and nothing else.
# Usage: demo_with_leftovers.sh GAMEDIR OUTDIR
set -eu
rm -rf "$2"
mkdir -p "$2"
cp "$1"/HOLLOW.* "$2"/
printf 'Now what? SCRIPT\n' > "$2/HOLLOW.PRN"
printf 'not a saved game\r\n' > "$2/HOLLOW.\$AV"
printf 'not a saved game either\r\n' > "$2/MINE.\$AV"
printf 'notes\n' > "$2/HOLLOW.TXT"
