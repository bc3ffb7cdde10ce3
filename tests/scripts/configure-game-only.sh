#!/usr/bin/env bash
# The game configures with the tests and benchmarks off, without looking for GoogleTest
# or Google Benchmark (so it builds where they are not installed).
set -euo pipefail
source_dir="$1"
cmake="$2"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
"$cmake" -S "$source_dir" -B "$build" -DBINDERY_TESTS=OFF -DBINDERY_BENCH=OFF > "$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; echo "FAIL: configure failed"; exit 1; }
if grep -Eq '^(GTest_DIR|benchmark_DIR):' "$build/CMakeCache.txt"; then
  echo "FAIL: the test or bench libraries were looked for"; exit 1
fi
targets="$("$cmake" --build "$build" --target help)"
grep -q '^\.\.\. bindery$' <<<"$targets" || { echo "FAIL: no bindery target"; exit 1; }
echo "ok"
