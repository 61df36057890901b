#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a while:
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (20 seconds each, every target, by default)
# Each target starts from its seed corpus in fuzz/corpus/<target>/ and grows a working corpus
# in build/fuzz/corpus/<target>/; a crash stops the run and leaves the input that made it in
# build/fuzz/crashes/. TILWAN_FUZZ_SEED fixes libFuzzer's random seed (the suite uses 1, so a
# short run explores the same inputs every time and a red run is a regression, not luck); unset,
# each run draws its own. See docs/fuzzing.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
shift || true
build="$root/build/fuzz"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(store_loader config_rule http_date to_rgb puzzle_database script_reader tree_dump)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTILWAN_FUZZ=ON -DTILWAN_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  dict=()
  for candidate in "$root/fuzz/$target.dict" "$root/fuzz/json.dict"; do
    if [ -e "$candidate" ]; then dict=(-dict="$candidate"); break; fi
  done
  echo "== fuzz $target for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/${target}_fuzz" "$corpus" "$root/fuzz/corpus/$target" "${dict[@]}" \
    -max_total_time="$seconds" -seed="${TILWAN_FUZZ_SEED:-0}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/crashes/${target}-" -print_final_stats=1 2>"$build/$target.log" \
    || { tail -60 "$build/$target.log" >&2; echo "fuzz: $target failed; the input is in $build/crashes/" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/$target.log" | tail -1 || true
done
echo "== fuzz: no crash"
