#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the unit and
# scene tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the
# content checker on the shipped puzzles and the headless end-to-end plays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
jobs=$(nproc)

build() {  # folder, extra cmake arguments...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
build_and_test() {  # folder, extra cmake arguments...
  build "$@"
  ctest --test-dir "$1" --output-on-failure -j "$jobs"
}

# Runs the command in a network namespace of its own with only loopback up, which proves that no
# test reaches the internet. Where the system does not allow one, says so and runs it plainly.
without_internet() {
  if unshare --net --map-root-user true 2>/dev/null; then
    unshare --net --map-root-user sh -c 'ip link set lo up && exec "$@"' sh "$@"
  else
    echo "== note: no network namespace allowed here (unshare --net refused); the tests run with the network" >&2
    "$@"
  fi
}

echo "== tests, with loopback as the only network"
build "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILWAN_BENCH=ON
without_internet ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs"
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build_and_test "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTILWAN_SANITIZE=ON

for extra in "$root"/scripts/test.d/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $(basename "$extra" .sh)"
  bash "$extra" "$root/build/test"
done
echo "== fuzzing, a short run of each target"
TILWAN_FUZZ_SEED=${TILWAN_FUZZ_SEED:-1} bash "$root/scripts/fuzz.sh" "${TILWAN_FUZZ_SECONDS:-20}"
echo "== all tests passed"
