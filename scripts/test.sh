#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the unit and
# scene tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the
# content checker on the shipped puzzles and the headless end-to-end plays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
jobs=$(nproc)

build_and_test() {  # folder, extra cmake arguments...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== tests"
build_and_test "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build_and_test "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTILWAN_SANITIZE=ON

for extra in "$root"/scripts/test.d/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $(basename "$extra" .sh)"
  bash "$extra" "$root/build/test"
done
echo "== all tests passed"
