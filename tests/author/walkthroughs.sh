#!/bin/sh
# The demo's walkthrough files, played by plyx-test against a scratch copy
# of the demo written from its source.
# Usage: walkthroughs.sh WRITER PLYX_TEST SOURCEDIR
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$1" "$3/games/hollow/hollow.game" "$tmp/hollow" >/dev/null || { echo "the demo was not written"; exit 1; }
"$2" "$tmp/hollow/HOLLOW" "$3"/tests/walkthroughs/hollow/*.walk
