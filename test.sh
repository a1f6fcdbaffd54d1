#!/bin/bash
# Installs missing packages, builds, checks the formatting and runs every test.
# Usage: ./test.sh [--sanitize] [CTEST OPTION...]     for example ./test.sh -R play/
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=default
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

tools/build.sh "$preset"

status=0
if ! find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format-19 --dry-run --Werror; then
    echo "Some files are not formatted: run clang-format-19 -i on them." >&2
    status=1
fi
ctest --preset "$preset" --parallel "$(nproc)" "$@" || status=1
exit $status
