#!/usr/bin/env bash
# Adds up the test cases of the GoogleTest results that the last test run wrote (one file for each suite).
set -euo pipefail
results=${1:?usage: count-test-cases.sh RESULTS_FOLDER}
[[ -d "$results" ]] || { echo "Test cases: no results in $results"; exit 0; }
find "$results" -name '*.xml' -print0 | xargs -0 -r grep -h -m1 '<testsuites ' |
  awk '{
         for (i = 1; i <= NF; ++i) {
           if (split($i, kv, "=") == 2) { gsub(/"/, "", kv[2]); sum[kv[1]] += kv[2] }
         }
       }
       END { printf "Test cases: %d run, %d failed, %d disabled\n", sum["tests"], sum["failures"] + sum["errors"], sum["disabled"] }'
