#!/bin/sh
# The terminal console in a real terminal: tmux runs plyx on the demo game,
# send-keys types, capture-pane reads the screen back.
#   terminal_in_tmux.sh PLYX GAME_DIRECTORY
# Exit status 77 (skipped) when tmux is missing.
set -u
plyx=$1
game_dir=$2

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is missing: the terminal console test is skipped"
  exit 77
fi

work=$(mktemp -d)
runs=0
socket="$work/tmux.0"
failures=0
# Ends a tmux server and, first, with SIGKILL, whatever its panes still
# run: a sanitizer build's leak check at the exit that a hang-up brings
# can deadlock with the SIGCONT that comes with the hang-up, and the
# program would then spin for ever after the test.
end_server() {
  for pane in $(tmux -S "$1" list-panes -a -F '#{pane_pid}' 2>/dev/null); do
    pkill -KILL -P "$pane" 2>/dev/null
  done
  tmux -S "$1" kill-server 2>/dev/null
}
cleanup() {
  end_server "$socket"
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
# The game's own files only: a printer file or saved games that a player
# left beside the demo stay out of the test.
for extension in DA1 DA2 DA3 DA4 DA5 'D$$' TTL INS; do
  cp "$game_dir/HOLLOW.$extension" "$work"/
done

# start WIDTH HEIGHT COMMAND: a fresh terminal of that size running COMMAND
# in the game's directory; the pane stays open afterwards.
# Each run has a tmux server of its own.
start() {
  end_server "$socket"
  runs=$((runs + 1))
  socket="$work/tmux.$runs"
  tmux -S "$socket" -f /dev/null new-session -d -x "$1" -y "$2" \
    "cd '$work' && export LANG=C.UTF-8 LC_ALL=C.UTF-8 && $3; echo '[ended]'; sleep 600"
}
keys() { tmux -S "$socket" send-keys -t 0 "$@"; }
# typed TEXT: TEXT as typed characters, escape sequences included.
typed() { tmux -S "$socket" send-keys -t 0 -l "$1"; }
pane() { tmux -S "$socket" display -p -t 0 "$1"; }
resize() { tmux -S "$socket" resize-window -t 0 -x "$1" -y "$2"; }
screen() { tmux -S "$socket" capture-pane -t 0 -p; }
coloured() { tmux -S "$socket" capture-pane -t 0 -p -e; }

# wait_for TEXT: until TEXT is on the screen (at most about 10 seconds).
wait_for() {
  i=0
  while [ $i -lt 100 ]; do
    if tmux -S "$socket" capture-pane -t 0 -p -J | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  echo "FAIL: never saw: $1"
  screen | sed 's/^/  | /'
  failures=$((failures + 1))
  return 1
}

# wait_until NAME CONDITION: until CONDITION holds (at most about 10 seconds).
wait_until() {
  i=0
  while [ $i -lt 100 ]; do
    if eval "$2"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  echo "FAIL: never came: $1"
  screen | sed 's/^/  | /'
  failures=$((failures + 1))
  return 1
}

# expect_rows NAME FIRST EXPECTED_FILE: the screen from row FIRST on holds
# the expected lines (trailing blanks are not kept by capture-pane).
expect_rows() {
  screen | tail -n +"$2" | head -n "$(wc -l <"$3")" >"$work/actual"
  if ! diff -u "$3" "$work/actual" >"$work/diff"; then
    echo "FAIL: $1"
    cat "$work/diff"
    failures=$((failures + 1))
  fi
}

check() {
  if ! eval "$2"; then
    echo "FAIL: $1"
    failures=$((failures + 1))
  fi
}

# --- The title screen ------------------------------------------------------
# HOLLOW.TTL: its first line sets the colours (text white, input yellow,
# background blue) and shows as an empty line; the rest is centred in the
# input colours; END OF FILE ends it. The title stays for five seconds.
start 80 25 "'$plyx' HOLLOW"
wait_for "A very small adventure"
cat >"$work/title" <<'EOF'


                                   THE HOLLOW

                             A very small adventure

EOF
expect_rows "title screen" 1 "$work/title"
check "cursor hidden on the title screen" "[ \"\$(pane '#{cursor_flag}')\" = 0 ]"
# The title text in bright yellow on blue: the colour codes in force just
# before it.
before=$(coloured | sed -n '1,/THE HOLLOW/p' | tr -d '\n' | sed 's/THE HOLLOW.*//')
check "title text in yellow" "printf '%s' \"\$before\" | grep -o '\[[39][0-9]m' | tail -n 1 | grep -q '93'"
check "title background blue" "printf '%s' \"\$before\" | grep -o '\[4[0-9]m' | tail -n 1 | grep -q '44'"

# --- The key help at the instructions question ------------------------------
wait_for "-- Hit <RETURN> to continue --"
keys Enter
wait_for "Would you like to read the instructions ?"
keys '?'
wait_for "-- Hit <RETURN> to continue --"
cat >"$work/help" <<'EOF'
Would you like to read the instructions ? EXPLAIN KEYS


You may use a single key to enter many of the most common commands:

        FUNCTION KEYS                        CURSOR KEYS
    ┌─────────┬─────────┐     ┌─────────┬─────────┬─────────┬─────────┐
    │   F1    │   F2    │     │  Home   │    ^    │  Pg Up  │    -    │
    │   GET   │  DROP   │     │NORTHWEST│  NORTH  │NORTHEAST│   UP    │
    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┤
    │   F3    │   F4    │     │   <--   │         │   -->   │    +    │
    │ EXAMINE │  READ   │     │  WEST   │         │  EAST   │  DOWN   │
    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┘
    │   F5    │   F6    │     │   End   │    v    │  Pg Dn  │
    │  OPEN   │  CLOSE  │     │SOUTHWEST│  SOUTH  │SOUTHEAST│
    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┘
    │   F7    │   F8    │     │   Ins   │   Del   │
    │INVENTORY│  LOOK   │     │  ENTER  │  EXIT   │
    ├─────────┼─────────┤     └─────────┴─────────┘
    │   F9    │   F10   │
    │  SCORE  │  HELP   │
    └─────────┴─────────┘


                    -- Hit <RETURN> to continue --
EOF
expect_rows "key help" 1 "$work/help"
# "?" answers LOOK, which is not "N": the instructions follow.
keys Enter
wait_for "Guide the wanderer with short commands of a verb and a noun,"

# --- Ctrl-C ends the game as the end of input does ----------------------------
# A line end, the score report, status 0; nothing is typed into the line.
start 80 25 "'$plyx' --no-delay HOLLOW; echo \"status \$?\""
wait_for "-- Hit <RETURN> to continue --"
keys Enter
wait_for "Would you like to read the instructions ?"
keys n Enter
wait_for "Now what?"
keys -l "loo"
keys C-c
wait_for "status 0"
check "Ctrl-C ends with the report" "screen | grep -qxF 'You scored 0 out of a possible 60 points.'"
check "Ctrl-C types nothing" "! screen | grep -qF 'LOO♥'"

# --- Ctrl-Z suspends, fg draws the whole screen again --------------------------
# A shell with job control runs the game: Ctrl-Z stops it with the terminal
# as the shell had it, and fg gives back the very screen it left.
start 80 25 "PS1='shell\$ ' bash --norc --noprofile -i"
wait_for 'shell$'
typed "stty -g > modes.found; '$plyx' --no-delay HOLLOW"
keys Enter
wait_for "-- Hit <RETURN> to continue --"
keys Enter
wait_for "Would you like to read the instructions ?"
keys n Enter
wait_for "Now what?"
typed "look"
keys Enter
wait_for "MOVE: 1"
screen > "$work/screen.before"
keys C-z
wait_for "Stopped"
check "the game's screen has gone while it is stopped" "! screen | grep -qF 'Now what?'"
typed "stty -g > modes.stopped"
keys Enter
wait_until "the modes noted" "[ -s '$work/modes.stopped' ]"
check "the terminal is as found while the game is stopped" "cmp -s '$work/modes.found' '$work/modes.stopped'"
typed "fg"
keys Enter
wait_until "fg draws the whole screen again" "screen | cmp -s '$work/screen.before' -"
typed "wait"
keys Enter
wait_for "MOVE: 2"
keys C-c
wait_for "(This game was SAVEd 0 times and RESTOREd 0 times.)"
# The shell lets the rest of a command line go once its job was stopped.
typed 'echo "status $?"'
keys Enter
wait_for "status 0"

# --- Typing: the cursor, keypad keys, a long line ----------------------------
start 80 25 "'$plyx' --no-delay HOLLOW"
wait_for "-- Hit <RETURN> to continue --"
keys Enter
wait_for "Would you like to read the instructions ?"
keys n Enter
wait_for "Now what?"
# The cursor shows while a line is typed and is hidden again after it: in
# the pause of the key help it is off.
check "cursor shown at the prompt" "[ \"\$(pane '#{cursor_flag}')\" = 1 ]"
keys '?'
wait_for "-- Hit <RETURN> to continue --"
check "cursor hidden in the pause after the line" "[ \"\$(pane '#{cursor_flag}')\" = 0 ]"
keys Enter
wait_for "MOVE: 1"
check "cursor shown at the next prompt" "[ \"\$(pane '#{cursor_flag}')\" = 1 ]"
# last_prompt: the last line that holds the prompt.
last_prompt() { screen | grep '^Now what?' | tail -n 1; }
# Keypad - and + as the terminal sends them in application mode: one key
# each, which the key help gives as UP and DOWN.
typed "$(printf '\033Om')"
wait_for "MOVE: 2"
check "keypad - is UP" "[ \"\$(screen | grep '^Now what? .' | tail -n 1)\" = 'Now what? UP' ]"
typed "$(printf '\033Ok')"
wait_for "MOVE: 3"
check "keypad + is DOWN" "[ \"\$(screen | grep '^Now what? .' | tail -n 1)\" = 'Now what? DOWN' ]"
# A sequence the game has no key for (F11) is dropped whole, not typed as
# Esc and letters; Esc alone still takes the next key as a scan code (Esc B
# is F8, LOOK).
typed "$(printf '\033[23~')look"
keys Enter
wait_for "MOVE: 4"
check "an unknown sequence types nothing" "[ \"\$(screen | grep '^Now what? .' | tail -n 1)\" = 'Now what? LOOK' ]"
keys Escape
sleep 0.5
keys B
wait_for "MOVE: 5"
check "Esc and a key" "[ \"\$(screen | grep '^Now what? .' | tail -n 1)\" = 'Now what? LOOK' ]"
# A line of 90 characters wraps at the 80th column of the screen; Backspace
# at the start of the second row erases the last character of the first.
# The line keeps 80 characters: the last 10 were shown but not stored, so
# 90 Backspaces leave 10 on the screen.
digits=1234567890
long="$digits$digits$digits$digits$digits$digits$digits$digits$digits"
typed "$long"
wait_until "the long line typed" "[ \"\$(pane '#{cursor_x}')\" = 20 ]"
second=$(($(pane '#{cursor_y}') + 1))
first=$((second - 1))
row() { screen | sed -n "${1}p"; }
check "a long line wraps" "[ \"\$(row $first)\" = \"Now what? $(printf '%s' "$long" | cut -c 1-70)\" ] &&
  [ \"\$(row $second)\" = \"$(printf '%s' "$long" | cut -c 71-90)\" ]"
backspaces() { i=0; while [ $i -lt "$1" ]; do keys BSpace; i=$((i + 1)); done; sleep 0.3; }
backspaces 20
check "erased to the start of the second row" "[ \"\$(row $first)\" = \"Now what? $(printf '%s' "$long" | cut -c 1-70)\" ] &&
  [ -z \"\$(row $second)\" ] && [ \"\$(pane '#{cursor_x},#{cursor_y}')\" = \"0,$first\" ]"
backspaces 1
check "erased across the wrap" "[ \"\$(row $first)\" = \"Now what? $(printf '%s' "$long" | cut -c 1-69)\" ] &&
  [ -z \"\$(row $second)\" ] && [ \"\$(pane '#{cursor_x},#{cursor_y}')\" = \"79,$((first - 1))\" ]"
backspaces 69
check "erased to what the line held" "[ \"\$(row $first)\" = 'Now what? 1234567890' ] &&
  [ \"\$(pane '#{cursor_x},#{cursor_y}')\" = \"20,$((first - 1))\" ]"
# The line is empty: the command is "Eh?" and no move.
keys Enter
wait_for "Eh?"

# --- A window too small, and larger again -------------------------------------
# Shrunk below 80 x 25 the window says so and the game waits; what is typed
# meanwhile is kept. Back at 80 x 25 the screen is as it was, with the
# prompt and the typed part of the line.
typed "get la"
wait_for "Now what? GET LA"
screen >"$work/before-shrink"
resize 70 20
wait_for "Please make this window at least 80 columns by 25 rows."
typed "mp"
sleep 0.3
check "the game waits while the window is small" "! screen | grep -q 'Now what?'"
resize 80 25
wait_for "Now what? GET LAMP"
screen >"$work/after-shrink"
sed 's/^Now what? GET LA$/Now what? GET LAMP/' "$work/before-shrink" >"$work/expected-after-shrink"
check "the screen drawn again whole" "diff -u '$work/expected-after-shrink' '$work/after-shrink'"
check "cursor shown again at the prompt" "[ \"\$(pane '#{cursor_flag}')\" = 1 ]"
# A larger window keeps the 80 x 25 screen in its top left corner.
resize 100 30
sleep 0.5
check "the screen in the corner of a larger window" "screen | head -n 25 | diff -u '$work/after-shrink' -"
check "nothing beside or below it" "[ -z \"\$(screen | tail -n +26 | tr -d ' \\n')\" ]"
keys Enter
wait_for "MOVE: 6"
check "the line typed across the wait" "screen | grep -q \"I'm now carrying the\""

# --- The terminal is left as it was found -----------------------------------
stty_after() { echo "stty -a > '$work/stty.txt'; tmux display -p '#{cursor_flag}' > '$work/cursor.txt'"; }
modes_restored() {
  grep -q -- ' icanon' "$work/stty.txt" && grep -q -- ' echo ' "$work/stty.txt" &&
    grep -qx 1 "$work/cursor.txt"
}
start 80 25 "'$plyx' --no-delay HOLLOW; $(stty_after)"
wait_for "-- Hit <RETURN> to continue --"
keys Enter
wait_for "Would you like to read the instructions ?"
keys n Enter
wait_for "Now what?"
# The status line: the room, the score and the move count on row 1.
check "status line at the prompt" "screen | head -n 1 | grep -q '^ A Quiet Glade  *SCORE: 0  *MOVE: 0'"
# Its fields stand at fixed columns: the name from 2, SCORE: at 51 with the
# score at 58, MOVE: at 66 with the count at 72.
check "status line columns" "screen | head -n 1 | cut -c 2-14 | grep -qx 'A Quiet Glade'"
check "status line score" "screen | head -n 1 | cut -c 51-58 | grep -qx 'SCORE: 0'"
check "status line moves" "screen | head -n 1 | cut -c 66-72 | grep -qx 'MOVE: 0'"
# F8 is LOOK: the command is shown and carried out at once.
keys F8
wait_for "Now what? LOOK"
wait_for "MOVE: 1"
check "F8 looks" "screen | grep -c 'Grass grows long around a leaning oak' | grep -qx 2"
# SCRIPT ... UNSCRIPT: the printer file holds the page printed in between,
# the typed commands included once each (the Return key's CR and the blank
# of its echo overprint nothing), and the empty line with which the
# analysis of every command begins, UNSCRIPT's own included.
keys script Enter
wait_for "MOVE: 2"
keys wait Enter
wait_for "Time passes..."
keys unscript Enter
wait_for "MOVE: 4"
printf '\nNow what? WAIT\n\nTime passes...\n\nNow what? UNSCRIPT\n\n' >"$work/expected.prn"
check "transcript between SCRIPT and UNSCRIPT" "cmp -s '$work/expected.prn' '$work/HOLLOW.PRN'"
# Ctrl-@ is one key (an extended key the table does not know): it empties
# the line and leaves the key after it alone.
keys C-@ look Enter
wait_for "MOVE: 5"
check "Ctrl-@ takes no key with it" "screen | grep 'Now what? .' | tail -n 1 | grep -qx 'Now what? LOOK'"
keys quit Enter
wait_for "Are you sure? (y/n)"
keys y Enter
wait_for "[ended]"
# The game's last words stay on the terminal once it is restored.
check "score report kept after the end" "screen | grep -qF 'out of a possible 60 points.'"
check "terminal restored after the game" modes_restored

rm -f "$work/stty.txt" "$work/cursor.txt"
start 80 25 "sh -c 'echo \$\$ > \"$work/pid\"; exec \"$plyx\" HOLLOW'; $(stty_after)"
wait_for "A very small adventure"
kill -TERM "$(cat "$work/pid")"
wait_for "[ended]"
check "terminal restored after termination" modes_restored

# --- Too small a terminal -----------------------------------------------------
start 70 20 "'$plyx' --no-delay HOLLOW"
wait_for "plyx: the terminal is 70 x 20, smaller than 80 x 25; playing on the plain console."
wait_for "THE HOLLOW"
# The game is ended before its terminal goes away: a program built with the
# leak checker can hang in that checker at its exit after a hang-up.
keys C-c
wait_for "[ended]"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "terminal console checks passed"
