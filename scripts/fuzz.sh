#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its seed corpus for a while
# (BF_FUZZ_SECONDS, 20 by default). A crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
BF_WITH_FUZZ=1 ./scripts/setup.sh

build=build/fuzz
seconds=${BF_FUZZ_SECONDS:-20}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBF_FUZZ=ON -DBF_TESTS=OFF -DBF_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets
# An undefined-behaviour report stops the target like a crash.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

ran=0
for target in $(find "$build/fuzz" -type f -executable -name 'fuzz_*' 2>/dev/null | sort); do
  name=$(basename "$target")
  corpus_src=$(find fuzz -type d -path "*/corpus/$name" | head -n 1)
  work=$(mktemp -d)
  [ -n "$corpus_src" ] && cp -r "$corpus_src"/. "$work"/
  echo "fuzz: $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$work" \
    >"$build/$name.log" 2>&1 || { tail -n 60 "$build/$name.log"; exit 1; }
  rm -rf "$work"
  ran=$((ran + 1))
done
echo "fuzz: $ran targets ran without a crash"
