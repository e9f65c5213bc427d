#!/bin/sh
# Fuzzes each target for a while: run.sh BUILD_DIR CORPUS_DIR SECONDS NAME...
# The inputs a run finds interesting stay in BUILD_DIR/work/NAME; a crash,
# leak or hang is written to BUILD_DIR/findings/ and ends the run with an
# error, so that it can be kept (as hex) in CORPUS_DIR/NAME once fixed.
set -eu
# The targets work in a scratch directory of their own, so every path given
# to the fuzzer must be absolute.
build=$(cd "$1" && pwd) corpus=$(cd "$2" && pwd) seconds=$3
shift 3
status=0
for name in "$@"; do
  mkdir -p "$build/work/$name" "$build/seeds/$name" "$build/findings"
  "$build/fuzz-replay-$name" --write-seeds "$build/seeds/$name" >/dev/null
  echo "== fuzzing $name for $seconds s"
  "$build/fuzz-$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
    "$build/work/$name" "$build/seeds/$name" "$corpus/$name" || status=1
done
exit $status
