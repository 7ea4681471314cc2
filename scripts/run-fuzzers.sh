#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) in build-fuzz and runs each for SECONDS
# (default 600), one after the other. The corpora grow in build-fuzz/corpus/<target> from run to
# run. A crash, a sanitizer report, a failed check or an input that takes over 10 seconds fails
# the script; the input is kept in build-fuzz/findings/<target>/ and the log shows the report.
# Usage: scripts/run-fuzzers.sh [SECONDS]   (JOBS sets the build's parallelism, default 2)
set -euo pipefail

seconds=${1:-600}
jobs=${JOBS:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
targets=(image level_table store cave_source)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDELVERS_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzzers -j "$jobs"

export UBSAN_OPTIONS=print_stacktrace=1
failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  log=$build/findings/$target.log
  mkdir -p "$corpus" "$findings"
  echo "fuzz_$target: ${seconds} s"
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/" \
      "$corpus" "$build/fuzz/seeds/$target" >"$log" 2>&1; then
    grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true
  else
    failed+=("$target")
    tail -n 60 "$log"
    echo "fuzz_$target FAILED: input and log in $findings/ and $log"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "Fuzzing: no findings in ${targets[*]}"
