#!/bin/sh
# plyx-site as a user runs it: its usage, its one-line failures on standard
# error with exit status 1, and a site written from a folder of games.
# Usage: site_cli.sh PLYX-SITE PLYX-GAMEWRITER SOURCEDIR
set -eu
site=$1
writer=$2
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
expect() {  # expect WHAT STATUS STDERR-LINE -- COMMAND...
  what=$1 status=$2 line=$3
  shift 4
  set +e
  "$@" > "$work/out" 2> "$work/err"
  got=$?
  set -e
  [ "$got" = "$status" ] || { echo "$what: status $got, not $status"; fail=1; }
  if [ -n "$line" ]; then
    [ "$(head -1 "$work/err")" = "$line" ] || { echo "$what: said \"$(head -1 "$work/err")\""; fail=1; }
    [ ! -s "$work/out" ] || { echo "$what: wrote to standard output"; fail=1; }
  fi
}
mkdir "$work/player" "$work/empty"
for f in index.html plyx.js plyx.wasm; do echo "$f" > "$work/player/$f"; done
"$writer" "$src/tests/transcripts/startup/title.game" "$work/games" > /dev/null

expect "no arguments" 1 "Usage: plyx-site [--player DIR] GAMEDIR... -o OUTDIR" -- "$site"
expect "no -o" 1 "Usage: plyx-site [--player DIR] GAMEDIR... -o OUTDIR" -- "$site" "$work/games"
expect "-o without a folder" 1 "plyx-site: -o needs a folder" -- "$site" "$work/games" -o
expect "unknown option" 1 "plyx-site: unknown option --bogus" -- "$site" --bogus "$work/games" -o "$work/site"
expect "a folder without games" 1 "plyx-site: no game (NAME.DA1) in $work/empty" -- \
  "$site" --player "$work/player" "$work/empty" -o "$work/site"
[ ! -e "$work/site" ] || { echo "a failed run wrote the site"; fail=1; }
expect "--help" 0 "" -- "$site" --help
grep -q '^  -o OUTDIR' "$work/out" || { echo "--help does not tell -o"; fail=1; }
expect "a site" 0 "" -- "$site" "$work/games" -o "$work/site" --player "$work/player"
grep -q '<a href="play.html?game=games/titled/TITLED.DA1">THE TEST TITLE</a>' "$work/site/index.html" 2> /dev/null ||
  { echo "the front page lacks the game"; fail=1; }
[ "$(cat "$work/site/play.html" 2> /dev/null)" = index.html ] || { echo "no player page"; fail=1; }
[ -f "$work/site/games/titled/TITLED.D\$\$" ] || { echo "the game's files are missing"; fail=1; }
[ $fail = 0 ] && echo ok
exit $fail
