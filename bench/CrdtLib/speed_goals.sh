#!/usr/bin/env bash
# The speed goals of the CRDT engine and the relay, measured in one run with the machine's load
# before and after: the editing trace's replay, opening and saving at 10^5 and 10^6 items, the
# trace's per-edit updates delivered in order and fully shuffled, and the relay against a bare
# relay on npm `ws` at 1, 2 and all workers.
#
# Usage: bench/CrdtLib/speed_goals.sh [BUILD]   BUILD: a Release build tree, build/release by default
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}

echo "load before: $(uptime)"
"$build/bench/CrdtLib/wefta/wefta_bench" --benchmark_counters_tabular=true \
  --benchmark_filter='BM_EditingTrace|BM_OpenDocument|BM_SaveDocument|BM_TraceUpdatesShuffled/259778'
node bench/CrdtLib/bridge/relay_vs_ws.js "$build/tests/CrdtLib/bridge/relay_test_server" 1 2 "$(nproc)"
echo "load after: $(uptime)"
