#!/bin/bash
# Installs the packages of packages.txt that are missing, then builds.
# Usage: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

install_missing_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: make sure that you have the equivalents of packages.txt." >&2
        return
    fi
    local missing
    mapfile -t missing < <(grep -v -e '^#' -e '^$' packages.txt |
        grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Installing needs root, and there is no sudo." >&2; exit 1; }
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -q || echo "Some package lists could not be updated; trying with the rest." >&2
    "${as_root[@]}" apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# One job for each core, but no more than the memory holds at about 700 MB a compiler.
job_count() {
    local cores by_memory
    cores=$(nproc)
    by_memory=$(awk '/^MemAvailable:/ { print int($2 / 700000) + 1 }' /proc/meminfo)
    echo $((by_memory < cores ? by_memory : cores))
}

install_missing_packages
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "${@:-all}"
