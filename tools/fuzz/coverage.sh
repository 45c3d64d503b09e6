#!/bin/sh
# The branches of the graphics package (kernel, segments, polygons,
# clipping, viewing, hidden, shading, package) that the harnesses reach on
# their corpus and seeds, measured with clang's source-based coverage: the
# harnesses are built with -fprofile-instr-generate -fcoverage-mapping in
# their own build folder, run once over every input, and llvm-cov reports
# the package's files.
#   tools/fuzz/coverage.sh COVERAGE_BUILD CORPUS_DIR
# CORPUS_DIR holds one folder per harness (package_fuzzer, scene_fuzzer),
# as `make fuzz` leaves them; the seeds are always added.
set -eu
build=$1
corpus=$2
generator=""
command -v ninja >/dev/null 2>&1 && generator="-G Ninja"

# shellcheck disable=SC2086
cmake -S . -B "$build" $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMOONSHADE_FUZZ_COVERAGE=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target package_fuzzer scene_fuzzer

profiles=$build/profiles
rm -rf "$profiles"
mkdir -p "$profiles"
for harness in package_fuzzer scene_fuzzer; do
  case $harness in
    package_fuzzer) seeds=tools/fuzz/seeds/package ;;
    scene_fuzzer) seeds=tools/fuzz/seeds/scene ;;
  esac
  dirs=$seeds
  [ -d "$corpus/$harness" ] && dirs="$corpus/$harness $seeds"
  # -runs=0: every input of the folders once, no fuzzing.
  # shellcheck disable=SC2086
  LLVM_PROFILE_FILE="$profiles/$harness-%p.profraw" \
    "$build/fuzz/$harness" -runs=0 -timeout=120 -rss_limit_mb=4096 $dirs >"$profiles/$harness.log" 2>&1 ||
    { tail -n 30 "$profiles/$harness.log" >&2; echo "$harness failed on its corpus" >&2; exit 1; }
done

llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
sources=$(ls kernel/*.cpp kernel/*.h segments/*.cpp segments/*.h polygons/*.cpp polygons/*.h \
  clipping/*.cpp clipping/*.h viewing/*.cpp viewing/*.h hidden/*.cpp hidden/*.h \
  shading/*.cpp shading/*.h package/*.cpp package/*.h)
# shellcheck disable=SC2086
llvm-cov report "$build/fuzz/package_fuzzer" -object "$build/fuzz/scene_fuzzer" \
  -instr-profile="$profiles/merged.profdata" $sources >"$profiles/report.txt"
cat "$profiles/report.txt"
# The TOTAL line's branch columns: branches, missed, cover.
awk '/^TOTAL/ { printf "package branches reached: %d of %d (%s)\n", $(NF-2) - $(NF-1), $(NF-2), $NF }' \
  "$profiles/report.txt"
