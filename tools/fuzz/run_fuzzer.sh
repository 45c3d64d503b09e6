#!/bin/sh
# Runs one harness of the fuzzing build for SECONDS on its working corpus
# (BUILD/corpus/NAME, outside the repository) and its seeds
# (tools/fuzz/seeds/NAME). A crash, a leak, a timeout or running out of
# memory stops it with a non-zero status and leaves the input in
# BUILD/artifacts/NAME/.
#   tools/fuzz/run_fuzzer.sh BUILD NAME SECONDS [libFuzzer options...]
set -eu
build=$1
name=$2
seconds=$3
shift 3
case $name in
  package_fuzzer) seeds=tools/fuzz/seeds/package max_len=8192 timeout=90 rss=2048 ;;
  # The largest screen the layout takes (2^20 twips a side) draws a Moon of
  # some 36,000 rows, every call of it kept by the recording platform: about
  # a minute a picture and a few GB under the sanitizers, and an input may
  # draw five pictures.
  scene_fuzzer) seeds=tools/fuzz/seeds/scene max_len=256 timeout=1200 rss=4096 ;;
  *) echo "unknown harness $name" >&2; exit 2 ;;
esac
corpus=$build/corpus/$name
artifacts=$build/artifacts/$name
mkdir -p "$corpus" "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The timeouts are several times the slowest input's time at low priority on
# a busy machine; a hang runs for hours.
exec "$build/fuzz/$name" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss" \
  -max_len="$max_len" -artifact_prefix="$artifacts/" -print_final_stats=1 "$@" \
  "$corpus" "$seeds"
