#!/bin/sh
# plyx --json GAME as another program runs it: the demo's start, a bad
# request, and the input ending inside a request. Every line written is
# one answer; the session ends with its end-of-input answer and status 0.
# Usage: json_mode.sh PLYX DEMO_DIR
set -eu
plyx=$1
demo=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$demo"/* "$dir"/
printf '%s\n%s\n%s\n%s' '{"line": ""}' '{"line": "n"}' '{"op": 7}' '{"line": "get la' >"$dir/in"
status=0
"$plyx" --json --seed 1 "$dir/HOLLOW" <"$dir/in" >"$dir/out" 2>"$dir/err" || status=$?
fail() { echo "json_mode: $*"; cat "$dir/out"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
[ ! -s "$dir/err" ] || fail "standard error: $(cat "$dir/err")"
[ "$(wc -l <"$dir/out")" -eq 6 ] || fail "6 answers expected"
line() { sed -n "$1p" "$dir/out"; }
case $(line 1) in '{"protocol":1,"text":'*'"waiting":"return"'*) ;; *) fail "greeting: $(line 1)" ;; esac
case $(line 3) in *'"waiting":"command","prompt":"Now what? "}}') ;; *) fail "first command: $(line 3)" ;; esac
[ "$(line 4)" = '{"error":"\"op\" must be a string"}' ] || fail "bad op: $(line 4)"
[ "$(line 5)" = '{"error":"the input ended inside a request"}' ] || fail "cut request: $(line 5)"
# (fixed strings: a JSON text holds backslashes)
line 6 | grep -qF '{"text":"\nI visited 1 locations (out of 11), in 0 turns.\nYou scored 0 out of a possible 60 points.\n(This game was SAVEd 0 times and RESTOREd 0 times.)\n","state":' ||
  fail "end: $(line 6)"
line 6 | grep -qF '"waiting":"ended","ending":"end_of_input"}}' || fail "ending: $(line 6)"
echo "json_mode: 6 answers as expected"
