#!/bin/bash
# Prints every figure of docs/performance.md. Run it on an otherwise idle machine.
# Usage: tools/bench.sh [--clean-build]     the option also times a build from nothing, with no compiler cache
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=build
if [[ ${1:-} == --clean-build ]]; then
    build=$(mktemp -d)
    trap 'rm -rf "$build"' EXIT
    TIMEFORMAT="Clean build on $(nproc) cores: %0R s (%0U s user, %0S s system)"
    time {
        cmake --preset default -B "$build" >/dev/null
        CCACHE_DISABLE=1 cmake --build "$build" --parallel "$(nproc)" >/dev/null
    }
else
    tools/build.sh default velmora-bench velmora-server >/dev/null
fi

# The launch and the memory are those of a fresh process, so each group gets its own.
for group in BattleFrame WholeFrame HeadlessStage LoadAllTables Launch Open Memory; do
    "$build/bin/velmora-bench" --benchmark_filter="^$group" 2> >(grep -vE '^(20|Run|CPU |  L|\*\*\*)' >&2)
done

# The game server under hostile load: slow and idle connections, floods of big heads and ranges, a full channel,
# heads that hold much while they arrive, one address flooding idle connections, and floods of uploads with kills
# among them.
tools/bench/hostile_clients.py --server "$build/bin/velmora-server"
