#!/bin/sh
# plyx-explore as an author runs it. The trials game: the whole report,
# worked out from its source; its wins written as walkthrough files that
# plyx-test passes; the JSON and the SVG map. The demo: within its budget
# it finds its win and its deaths, and its win passes as a test. The same
# game, seed and budget give the same report.
# Usage: plyx_explore_cli.sh WRITER PLYX_EXPLORE PLYX_TEST SOURCEDIR
set -u
writer=$1
explore=$2
plyxtest=$3
src=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
"$writer" "$src/tests/author/trials.game" "$tmp/trials" >/dev/null || { echo "the trials game was not written"; exit 1; }
"$writer" "$src/games/hollow/hollow.game" "$tmp/hollow" >/dev/null || { echo "the demo was not written"; exit 1; }

# Eleven states: the hall, the tower and the hall again once the tower is
# seen, both once more after WAVE; the pit under each hall, with and
# without the pebble. Twenty moves: from the halls north, east and down;
# from the towers south and up, and WAVE once; GET and DROP in the pits.
"$explore" --wins="$tmp/wins" "$tmp/trials/TRIALS" >"$tmp/out" 2>"$tmp/err" || { echo "explore failed"; fail=1; }
[ -s "$tmp/err" ] && { echo "error output:"; cat "$tmp/err"; fail=1; }
cat >"$tmp/expected" <<'END'
Explored TRIALS from its first command with the seed 1: 11 states, 20 moves, depth 5; every state reached was searched.

Rooms reached (5 of 6):
  The Hall (2): (the start)
  The Tower (3): > north
  The Roof (4): > north > up
  The Garden (5): > east
  The Pit (6): > down

Rooms never reached (1):
  The Vault (7): the ways in are
    the meta-command UNSEAL (GoToRoom)

Things never seen (1):
  a golden crown (201)

Things never taken (of those that can be) (1):
  a golden crown (201)

Things never in a room reached (1):
  a golden crown (201)

Best score: 4 of a possible 12: > north > wave > south > east

Points never earned (3):
  7 for reaching the room The Vault (7)
  3 for the noun crown (201), never seen
  4 by the meta-command PRAY (AddPoints), never given

Wins (2):
  in The Garden (5), score 2: > east
  in The Roof (4), score 0: > north > up

Deaths (0):

Other endings (0):

Dead ends, states from which no win can be reached (1):
  in The Pit (6) (3 states): > down
END
diff -u "$tmp/expected" "$tmp/out" || fail=1

printf '%s\n' '# A win of TRIALS found by plyx-explore: the shortest way into The Roof (4).' 'seed: 1' '> north' '> up' \
  '= won' '= room 4' '= score 0' | diff -u - "$tmp/wins/win-2.walk" || fail=1
"$plyxtest" "$tmp/trials/TRIALS" "$tmp/wins/win-1.walk" "$tmp/wins/win-2.walk" >"$tmp/out" 2>&1 ||
  { echo "the trials' wins do not pass:"; cat "$tmp/out"; fail=1; }

# The JSON holds the same findings.
"$explore" --json "$tmp/trials/TRIALS" >"$tmp/json" || fail=1
python3 - "$tmp/json" <<'END' || fail=1
import json, sys
r = json.load(open(sys.argv[1]))
assert r["states"] == 11 and r["moves"] == 20 and r["stopped_by"] is None, r
assert [room["name"] for room in r["rooms"] if not room["reached"]] == ["The Vault"]
assert [w["lines"] for w in r["wins"]] == [["east"], ["north", "up"]]
assert [(d["room"], d["states"], d["lines"]) for d in r["dead_ends"]] == [(6, 3, ["down"])]
assert r["best_score"] == {"score": 4, "possible": 12, "lines": ["north", "wave", "south", "east"]}
assert len(r["points_never_earned"]) == 3
END

# The map: every room drawn, the vault as never reached.
"$explore" --map=svg "$tmp/trials/TRIALS" >"$tmp/map.svg" || fail=1
[ "$(grep -c '<g class="reached">' "$tmp/map.svg")" = 5 ] || { echo "the map's rooms reached"; fail=1; }
grep -q '<g class="never-reached">.*>The Vault<' "$tmp/map.svg" || { echo "the map lacks the vault"; fail=1; }

# The demo within a budget of 800 states: the magic word's win, the fall
# into the well, the flask; its win passes as a walkthrough test.
"$explore" --states=800 --wins="$tmp/demo-wins" "$tmp/hollow/HOLLOW" >"$tmp/demo" || fail=1
grep -qx '  in The Moonlit Pool (7), score 20: > west > amaranth' "$tmp/demo" || { echo "the demo's win"; fail=1; }
grep -qx '  in At the Bottom of the Well (6), score 0: > west > down > n' "$tmp/demo" || { echo "the well"; fail=1; }
grep -qx '  in The Hermit.s Burrow (10), score 10: > north > down > pull lever > drink flask > n' "$tmp/demo" ||
  { echo "the flask"; fail=1; }
"$plyxtest" "$tmp/hollow/HOLLOW" "$tmp"/demo-wins/*.walk >"$tmp/out" 2>&1 ||
  { echo "the demo's win does not pass:"; cat "$tmp/out"; fail=1; }
# The same game, seed and budget: the same report.
"$explore" --states=800 "$tmp/hollow/HOLLOW" | diff -u "$tmp/demo" - >/dev/null || { echo "two reports differ"; fail=1; }

for args in "" "--states=0 $tmp/trials/TRIALS" "--map=dot $tmp/trials/TRIALS" "$tmp/trials/TRIALS extra"; do
  # shellcheck disable=SC2086
  "$explore" $args >"$tmp/out" 2>"$tmp/err"
  status=$?
  [ $status = 2 ] || { echo "plyx-explore $args: exit status $status, not 2"; fail=1; }
  grep -q '^Usage: plyx-explore' "$tmp/err" || { echo "plyx-explore $args: no usage"; fail=1; }
done

# A game that cannot be played: one line on the error output, status 2.
"$explore" "$tmp/nothing/GAME" >"$tmp/out" 2>"$tmp/err"
status=$?
[ $status = 2 ] && [ ! -s "$tmp/out" ] && [ "$(wc -l < "$tmp/err")" = 1 ] &&
  grep -q "^plyx-explore: $tmp/nothing/GAME: Cannot find directory" "$tmp/err" ||
  { echo "a missing game: status $status"; cat "$tmp/err"; fail=1; }

[ $fail = 0 ] && echo ok
exit $fail
