#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) in build-fuzz and runs each for SECONDS
# (default 600), as many at once as JOBS allows. The corpora grow in build-fuzz/corpus/<target>
# from run to run. A crash, a sanitizer report, a failed check or an input that takes over
# 10 seconds fails the script; the input is kept in build-fuzz/findings/<target>/ and the log
# shows the report.
# Usage: scripts/run-fuzzers.sh [SECONDS]   (JOBS: the build's parallelism and the targets run
# at once, default 2)
set -euo pipefail

seconds=${1:-600}
jobs=${JOBS:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
targets=(image level_table store cave_source pack)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDELVERS_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzzers -j "$jobs"

export UBSAN_OPTIONS=print_stacktrace=1

# One target: its verdict goes to findings/<target>.verdict, its log to findings/<target>.log.
fuzz_one() {
  local target=$1
  local findings=$build/findings/$target
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/" \
      "$build/corpus/$target" "$build/fuzz/seeds/$target" >"$findings.log" 2>&1; then
    echo passed >"$findings.verdict"
  else
    echo failed >"$findings.verdict"
  fi
}

# Each target is one process: as many run at once as there are jobs, so no core waits idle.
running=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  rm -f "$build/findings/$target.verdict"
  fuzz_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=()
for target in "${targets[@]}"; do
  findings=$build/findings/$target
  echo "fuzz_$target: ${seconds} s"
  if [ "$(cat "$findings.verdict" 2>/dev/null)" = passed ]; then
    grep -E '^#[0-9]+[[:space:]]+DONE' "$findings.log" | tail -n 1 || true
  else
    failed+=("$target")
    tail -n 60 "$findings.log"
    echo "fuzz_$target FAILED: input and log in $findings/ and $findings.log"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "Fuzzing: no findings in ${targets[*]}"
