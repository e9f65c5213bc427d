#!/bin/sh
# A control byte in a saved game's text (an escape sequence that would
# clear the player's terminal, written into a noun's position) never
# reaches the terminal raw through the plain console: ESC shows as its
# code page 437 picture, the left arrow.
#   saved_control_bytes.sh PLYX GAME_DIRECTORY
set -u
plyx=$1
game_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for extension in DA1 DA2 DA3 DA4 DA5 'D$$' TTL INS; do cp "$game_dir/HOLLOW.$extension" "$work"/; done
cd "$work"
printf '\nn\nsave\nkeep\nquit\ny\n' | "$plyx" --plain --no-delay HOLLOW > /dev/null
[ -f 'KEEP.$AV' ] || { echo "FAIL: no saved game"; exit 1; }
# The first noun position ("none") becomes ESC [ 2 J and a text.
esc=$(printf '\033')
cr=$(printf '\r')
sed -i "0,/^none$cr\$/s//${esc}[2Jon the grass$cr/" 'KEEP.$AV'
grep -q "${esc}\[2Jon the grass" 'KEEP.$AV' || { echo "FAIL: the saved game was not changed"; exit 1; }
printf '\nn\nrestore\nkeep\nlook\nquit\ny\n' | "$plyx" --plain --no-delay HOLLOW > shown
grep -qF "$(printf '\342\206\220')[2Jon the grass" shown || { echo "FAIL: the position is not shown with its picture"; cat shown; exit 1; }
if grep -q "$esc" shown; then echo "FAIL: a raw escape byte reached the terminal"; exit 1; fi
echo ok
