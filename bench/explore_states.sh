#!/bin/sh
# States explored per second by plyx-explore: the demo within a budget of
# states, and the largest game the files can hold (140 things and
# creatures in the start room, so every state tries every verb with 140
# words). The median of 3 runs of each.
# Usage: bench/explore_states.sh BUILD_DIR [DEMO_STATES [LARGEST_STATES]]
set -eu
build=${1:?usage: explore_states.sh BUILD_DIR [DEMO_STATES [LARGEST_STATES]]}
demo_states=${2:-3000}
largest_states=${3:-100}
build=$(cd "$build" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
name=$("$build/plyx-largest-game" "$dir")

now() { date +%s%N; }
# The median of 3 runs: "STATES SECONDS" of a budget, the states reached
# read from the report's first line.
measure() {
  for run in 1 2 3; do
    start=$(now)
    states=$("$build/plyx-explore" --states="$2" --seconds=600 "$1" | sed -n '1s/.*: \([0-9]*\) states.*/\1/p')
    echo "$(( $(now) - start )) $states"
  done | sort -n | sed -n 2p
}
report() {
  set -- $(measure "$2" "$3") "$1"
  echo "$3: $2 states in $(( $1 / 1000000 )) ms, $(( $2 * 1000000000 / $1 )) states per second"
}
report "the demo" "$build/games/hollow/HOLLOW" "$demo_states"
report "the largest game" "$dir/$name" "$largest_states"
