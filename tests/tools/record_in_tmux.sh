#!/bin/sh
# --record on the terminal console: tmux types keys into a real terminal,
# function and cursor keys among them; the recording holds them in the
# plain console's form, and replaying it on the plain console with the
# same seed ends in the same place with the same score.
#   record_in_tmux.sh PLYX GAME_DIRECTORY
# Exit status 77 (skipped) when tmux is missing.
set -u
plyx=$1
game_dir=$2
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is missing: skipped"
  exit 77
fi
work=$(mktemp -d)
socket="$work/tmux"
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
trap 'end_server "$socket"; rm -rf "$work"' EXIT INT TERM
for extension in DA1 DA2 DA3 DA4 DA5 'D$$' TTL INS; do cp "$game_dir/HOLLOW.$extension" "$work"/; done
tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  "cd '$work' && export LANG=C.UTF-8 LC_ALL=C.UTF-8 && '$plyx' --no-delay --seed 3 --record keys HOLLOW; echo '[ended]' > done; sleep 600"
wait_for() {
  i=0
  while [ $i -lt 100 ]; do
    tmux -S "$socket" capture-pane -t 0 -p -J | grep -qF -- "$1" && return 0
    sleep 0.1; i=$((i + 1))
  done
  echo "FAIL: never saw: $1"; tmux -S "$socket" capture-pane -t 0 -p; exit 1
}
keys() { tmux -S "$socket" send-keys -t 0 "$@"; }
wait_for "Hit <RETURN>"
keys Enter
wait_for "instructions"
keys n Enter
wait_for "Now what?"
keys F1; keys -l lamp; keys Enter        # GET LAMP
wait_for "carrying the tin lamp"
keys Up                                   # NORTH
wait_for "pitch black"
keys -l inventory; keys Enter
wait_for "tin lamp"
keys -l quit; keys Enter
wait_for "Are you sure"
keys y Enter
i=0; while [ ! -e "$work/done" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
printf '\nn\n\033;lamp\n\033Hinventory\nquit\ny\n' > "$work/expected"
cmp "$work/expected" "$work/keys" || { echo "recorded:"; od -c "$work/keys"; exit 1; }
# The score report of the terminal session and of the replay agree (QUIT
# is a move: four turns).
live=$(tmux -S "$socket" capture-pane -t 0 -p -J | grep -E '^(I visited|You scored)')
replay=$(cd "$work" && "$plyx" --plain --no-delay --seed 3 HOLLOW < keys | grep -E '^(I visited|You scored)')
[ "$live" = "$replay" ] && echo "$live" | grep -q "in 4 turns" || { echo "live: $live"; echo "replay: $replay"; exit 1; }
echo ok
