#!/usr/bin/env bash
# Installs what is missing, builds the application and runs it; arguments pass through.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh >&2

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBF_TESTS=OFF -DBF_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target Brackenfold >&2
exec "$build/Programs/Brackenfold/Brackenfold" "$@"
