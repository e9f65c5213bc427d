#!/bin/sh
# plyx-test as an author runs it: a walkthrough that passes, one that
# fails at each kind of check with the exact report, the summary and the
# exit status; usage errors.
# Usage: plyx_test_cli.sh WRITER PLYX_TEST SOURCEDIR PLYX
set -u
writer=$1
plyxtest=$2
here=$3/tests/author
plyx=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
"$writer" "$here/trials.game" "$tmp/game" >/dev/null || { echo "the trials game was not written"; exit 1; }
cd "$here" || exit 1

"$plyxtest" "$tmp/game/TRIALS" pass.walk fail.walk >"$tmp/out" 2>"$tmp/err"
status=$?
[ $status = 1 ] || { echo "exit status $status, not 1"; fail=1; }
[ -s "$tmp/err" ] && { echo "error output:"; cat "$tmp/err"; fail=1; }
cat >"$tmp/expected" <<'END'
PASS pass.walk
fail.walk:3: after > north (line 2): a line is missing
  - A square room
  + 
  + A round room at the top of the stair. A ladder leads up.
  + 
  + Now what? 
fail.walk:6: after > up (line 4): a line that must not appear came
  - ! free
  + Wind and sky: you are free.
fail.walk:7: after > up (line 4): the end
  - died
  + won
fail.walk:8: after > up (line 4): the score
  - 3
  + 0
fail.walk:9: > look: the game has ended (won)
FAIL fail.walk
1 passed, 1 failed
END
diff -u "$tmp/expected" "$tmp/out" || fail=1

"$plyxtest" "$tmp/game/TRIALS" pass.walk >"$tmp/out" 2>&1
status=$?
[ $status = 0 ] || { echo "a passing file: exit status $status"; fail=1; }
printf 'PASS pass.walk\n1 passed, 0 failed\n' | diff -u - "$tmp/out" || fail=1

# A file that cannot be read fails as such; a mistyped check names the line.
"$plyxtest" "$tmp/game/TRIALS" "$tmp/missing.walk" >"$tmp/out" 2>&1
[ $? = 1 ] || { echo "a missing file: not a failure"; fail=1; }
printf '%s\nFAIL %s\n0 passed, 1 failed\n' "$tmp/missing.walk: cannot be read" "$tmp/missing.walk" | diff -u - "$tmp/out" || fail=1
printf '= scroe 3\n' >"$tmp/typo.walk"
"$plyxtest" "$tmp/game/TRIALS" "$tmp/typo.walk" >"$tmp/out" 2>&1
grep -qx "$tmp/typo.walk:1: unknown check \"= scroe\" (score, moves, room, waiting, ended, won, died, quit)" "$tmp/out" ||
  { echo "an unknown check:"; cat "$tmp/out"; fail=1; }

# A start from a saved game, by the option and by the file's line: the
# game saved in the tower after WAVE (its saves land beside its files).
"$writer" "$here/trials.game" "$tmp/saving" >/dev/null
printf 'north\nwave\nsave\ntower\nquit\ny\n' | "$plyx" --plain --no-delay "$tmp/saving/TRIALS" >/dev/null
printf '= room The Tower\n= score 2\n> wave\n! Somebody far away\n> up\n= won\n= score 2\n' >"$tmp/from-tower.walk"
"$plyxtest" --saved="$tmp/saving/TOWER.\$AV" "$tmp/game/TRIALS" "$tmp/from-tower.walk" >"$tmp/out" 2>&1 ||
  { echo "--saved:"; cat "$tmp/out"; fail=1; }
cp "$tmp/saving/TOWER.\$AV" "$tmp/start.sav"
printf 'saved: start.sav\n= room 3\n> save\n> mine\n' >"$tmp/saved-line.walk"
"$plyxtest" "$tmp/game/TRIALS" "$tmp/saved-line.walk" >"$tmp/out" 2>&1 || { echo "saved:"; cat "$tmp/out"; fail=1; }
# Nothing was written beside the game or the saved game.
[ "$(ls "$tmp/game" | wc -l)" = 6 ] && [ ! -e "$tmp/MINE.\$AV" ] || { echo "files written:"; ls "$tmp" "$tmp/game"; fail=1; }

# Usage errors: exit status 2 and the usage on the error output.
for args in "" "$tmp/game/TRIALS" "--seed=x $tmp/game/TRIALS pass.walk" "--colour $tmp/game/TRIALS pass.walk"; do
  # shellcheck disable=SC2086
  "$plyxtest" $args >"$tmp/out" 2>"$tmp/err"
  status=$?
  [ $status = 2 ] || { echo "plyx-test $args: exit status $status, not 2"; fail=1; }
  grep -q '^Usage: plyx-test' "$tmp/err" || { echo "plyx-test $args: no usage"; fail=1; }
done

# A game that cannot be played fails every file, naming it.
"$plyxtest" "$tmp/nothing/GAME" pass.walk >"$tmp/out" 2>&1
[ $? = 1 ] || { echo "a missing game: not a failure"; fail=1; }
grep -q '^pass.walk:1: start: the game cannot be played: ' "$tmp/out" || { echo "a missing game:"; cat "$tmp/out"; fail=1; }

[ $fail = 0 ] && echo ok
exit $fail
