#!/bin/bash
# Output that goes away and file-size limits, with the real program as a
# shell runs it: plyx is never killed by SIGPIPE or SIGXFSZ. Standard
# output gone ends the game quietly with status 0; a recording, a
# transcript or a save past the size limit fails, says so, and play goes on.
#   lost_output.sh PLYX GAME_DIRECTORY
set -u
plyx=$1
game_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$game_dir"/HOLLOW.* "$work"/
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# A reader that stops reading: status 0, nothing said.
yes look | head -n 2000 | "$plyx" --plain --no-delay HOLLOW 2> said | head -c 100 > /dev/null
status=${PIPESTATUS[2]}
[ "$status" = 0 ] || fail "plyx | head ended with status $status"
[ ! -s said ] || fail "plyx | head said: $(cat said)"

# A recording into a FIFO whose reader goes away after 10 bytes.
# The reader has the FIFO open before plyx starts (through the shell's own
# descriptor, let go at once), and leaves once it has read 10 bytes.
mkfifo keys.fifo
exec 3<> keys.fifo
head -c 10 <&3 > /dev/null &
reader=$!
exec 3<&-
# More keys than the FIFO holds (one long line), so that the reader leaves
# while the recording still has keys to write.
{ printf '\nn\n'; head -c 200000 /dev/zero | tr '\0' x; printf '\nquit\ny\n'; } > many_keys
"$plyx" --plain --no-delay --record keys.fifo HOLLOW < many_keys > shown 2> said
status=$?
wait $reader
[ "$status" = 0 ] || fail "--record into a FIFO whose reader left ended with status $status"
grep -q "You scored" shown || fail "the game did not go on to its end"
expected="plyx: cannot record the keys into keys.fifo (Broken pipe); the game goes on without a recording."
[ "$(cat said)" = "$expected" ] || fail "--record into a gone FIFO said: $(cat said)"

# A file-size limit of two kilobytes.
# Padding typed at the prompt (one long line), so that the recording passes the limit.
{ printf 'n\n'; head -c 4000 /dev/zero | tr '\0' 'x'; printf '\nquit\ny\n'; } > long_line
mkdir play && cp HOLLOW.* play/
(
  ulimit -f 2
  "$plyx" --plain --no-delay HOLLOW < long_line > /dev/null 2> said_output
  echo $? > status_output
  # What is shown goes through a pipe: a file would meet the limit too.
  "$plyx" --plain --no-delay --record big.keys HOLLOW < long_line 2> said_record | tail -c 400 > shown_record
  echo "${PIPESTATUS[0]}" > status_record
  { printf '\nn\nscript\n'; yes look | head -n 100; printf 'unscript\nscript\nsave\nbig\nquit\ny\n'; } > transcript_and_save
  cd play
  "$plyx" --plain --no-delay --printer big.prn HOLLOW < ../transcript_and_save 2>&1 | tail -c 2000 > ../shown_printer
  echo "${PIPESTATUS[0]}" > ../status_printer
)
[ "$(cat status_output)" = 0 ] || fail "standard output past the size limit: status $(cat status_output)"
[ "$(cat status_record)" = 0 ] || fail "a recording past the size limit: status $(cat status_record)"
[ "$(cat status_printer)" = 0 ] || fail "a transcript past the size limit: status $(cat status_printer)"
expected="plyx: cannot record the keys into big.keys (File too large); the game goes on without a recording."
[ "$(cat said_record)" = "$expected" ] || fail "a recording past the size limit said: $(cat said_record)"
grep -q "You scored" shown_record || fail "the game did not go on after its recording failed"
grep -q "You scored" shown_printer || fail "the game did not go on after its transcript and save failed"
# SCRIPT again after the limit: the port is not ready.
tr '\n' '|' < shown_printer | grep -qF 'Now what? SCRIPT|| *** Printer is not ready to Print ***|' ||
  fail "the full transcript did not leave the printer not ready"
# The save failed whole: no saved game, no temporary file; the transcript
# holds what fitted.
left=$(cd play && ls -A | grep -v -e '^HOLLOW\.' -e '^big\.prn$')
[ -z "$left" ] || fail "files left: $left"
[ "$(stat -c %s play/big.prn)" -le 2048 ] || fail "the transcript passed the limit"
echo ok
