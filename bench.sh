#!/usr/bin/env bash
# Builds the bench programs in an optimised build folder of their own (build-bench, -O2, not the test build)
# and runs them all. Each prints the project's time, the time of an independent baseline measured in the same
# run, their ratio, and whether both gave the same answer. Arguments are handed to every program (--quick runs
# the small sizes only).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build_dir="$root/build-bench"
DOMIQ_BUILD_TARGET=domiq_benches "$root/scripts/build.sh" "$build_dir" \
  -DDOMIQ_BENCH=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2
status=0
for program in "$build_dir"/bin/*Bench; do
  "$program" "$@" || status=1
done
exit $status
