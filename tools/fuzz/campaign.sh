#!/bin/sh
# A fuzzing campaign: the harnesses at once (both unless named), at the
# lowest priority, for SECONDS each, then a summary of each run (status,
# executions, time, corpus) from its log in BUILD/campaign/. Fails when any
# run reported anything. Build the harnesses first (make fuzz-build).
#   tools/fuzz/campaign.sh BUILD SECONDS [HARNESS...]
set -eu
build=$1
seconds=$2
shift 2
harnesses=${*:-package_fuzzer scene_fuzzer}
logs=$build/campaign
mkdir -p "$logs"
started=$(date -u +%Y-%m-%dT%H:%M:%SZ)
pids=""
for harness in $harnesses; do
  nice -n 19 tools/fuzz/run_fuzzer.sh "$build" "$harness" "$seconds" >"$logs/$harness.log" 2>&1 &
  pids="$pids $!"
done
status=0
for pid in $pids; do
  wait "$pid" || status=1
done
echo "campaign from $started to $(date -u +%Y-%m-%dT%H:%M:%SZ), $seconds s per harness"
echo "at $(git rev-parse --short HEAD)"
for harness in $harnesses; do
  log=$logs/$harness.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  corpus=$(ls "$build/corpus/$harness" | wc -l)
  if grep -q '^==[0-9]*== ERROR\|^SUMMARY' "$log"; then
    verdict="REPORTED: $(grep -m1 '^SUMMARY\|ERROR' "$log")"
  else
    verdict="no report"
  fi
  echo "$harness: ${runs:-?} executions, corpus of $corpus inputs, $verdict"
done
exit $status
