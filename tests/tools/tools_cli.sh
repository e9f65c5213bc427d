#!/bin/sh
# The tools as an author uses them: the writer names the source line of an
# error and warns about what a player would trip over; plyx-inspect's exit
# status for --check; --map=svg without Graphviz says how in one line.
# Usage: tools_cli.sh WRITER INSPECT
set -eu
writer=$1
inspect=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf 'game T\nstart hall\nroom hall\n  name Hall\n  nort cellar\n' > bad.game
if "$writer" bad.game out 2> err; then echo "the writer took a bad source"; exit 1; fi
[ "$(cat err)" = 'plyx-gamewriter: bad.game: line 5: unknown keyword "nort"' ] || { cat err; exit 1; }

printf 'game T\nstart hall\nroom hall\n  name Hall\n  north 77\n' > warn.game
"$writer" warn.game out 2> err
[ "$(cat err)" = 'plyx-gamewriter: warning: warn.game: line 3: room 2 (Hall): the north exit leads to 77, which is no room' ] || { cat err; exit 1; }
status=0; "$inspect" --check out/T > problems || status=$?
[ $status = 1 ] || { echo "--check gave status $status"; exit 1; }
[ "$(cat problems)" = 'room 2 (Hall): the north exit leads to 77, which is no room' ] || { cat problems; exit 1; }

# Each warning names the source line of the record it is in.
printf 'game T\nstart hall\nroom hall\nnoun lamp\n  location hall\n  key 299\nmessage 2\n| Two.\ncommand GET\n  ShowMessage 5\n' > lines.game
"$writer" lines.game out 2> err
cat > expected <<'END'
plyx-gamewriter: warning: lines.game: line 4: noun 200 (LAMP): the key 299 is no noun
plyx-gamewriter: warning: lines.game: line 9: command 1 (GET ANY ANY): ShowMessage names 5, which is no message with a text
plyx-gamewriter: warning: lines.game: line 4: noun 200 (LAMP) has no adjective: the game's own texts will print "the  lamp", with two blanks; give it an adjective
END
cmp -s expected err || { diff expected err; exit 1; }

# A name that would clear the screen reaches neither warning nor --check raw.
printf 'game T\nstart hall\nroom hall\n  name "\\x1B[2J"\n  north 77\n' > escape.game
"$writer" escape.game esc 2> err
[ "$(cat err)" = 'plyx-gamewriter: warning: escape.game: line 3: room 2 (\x1B[2J): the north exit leads to 77, which is no room' ] || { cat err; exit 1; }
"$inspect" --check esc/T > problems || true
[ "$(cat problems)" = 'room 2 (\x1B[2J): the north exit leads to 77, which is no room' ] || { cat problems; exit 1; }

printf 'game T\nstart hall\nroom hall\n  name Hall\n' > good.game
"$writer" good.game good 2> err
[ ! -s err ] || { cat err; exit 1; }
"$inspect" --check good/T > problems
[ ! -s problems ] || { cat problems; exit 1; }

status=0; PATH=/nonexistent "$inspect" --map=svg map.svg good/T 2> err || status=$?
[ $status = 1 ] && [ "$(wc -l < err)" = 1 ] && grep -q 'apt install graphviz' err || { echo "status $status"; cat err; exit 1; }
[ ! -e map.svg ] || { echo "a map was drawn without dot"; exit 1; }

status=0; "$inspect" --check no/such/GAME 2> err || status=$?
[ $status = 2 ] || { echo "a missing game gave status $status"; exit 1; }
echo ok
