#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its seed corpus for a while
# (BF_FUZZ_SECONDS, 20 by default). A crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
BF_WITH_FUZZ=1 ./scripts/setup.sh

build=build/fuzz
seconds=${BF_FUZZ_SECONDS:-20}
# Line tables are all a fuzzer's report needs, and -O1 keeps the instrumented code fast while it
# compiles a fifth quicker than -O2 with full debug information.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DBF_FUZZ=ON -DBF_TESTS=OFF -DBF_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets
# An undefined-behaviour report stops the target like a crash.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The targets run side by side, a few at a time: each is single-threaded and keeps its own corpus.
run_target() {
  target=$1
  name=$(basename "$target")
  corpus_src=$(find fuzz -type d -path "*/corpus/$name" | head -n 1)
  work=$(mktemp -d)
  [ -n "$corpus_src" ] && cp -r "$corpus_src"/. "$work"/
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$work" \
    >"$build/$name.log" 2>&1; then
    tail -n 60 "$build/$name.log"
    rm -rf "$work"
    return 1
  fi
  rm -rf "$work"
}
export -f run_target
export build seconds

targets=$(find "$build/fuzz" -type f -executable -name 'fuzz_*' 2>/dev/null | sort)
ran=$(printf '%s\n' $targets | grep -c . || true)
# Each target may hold up to its 2 GB memory limit; eight at a time stay within the machine.
parallel=$(( $(nproc) < 8 ? $(nproc) : 8 ))
printf '%s\n' $targets | xargs -r -P "$parallel" -I{} bash -c 'run_target "$1"' _ {} \
  || { echo "fuzz: a target failed"; exit 1; }
echo "fuzz: $ran targets ran without a crash"
