#!/bin/bash
# Installs missing packages, builds, and starts the game. Options go to the game: try ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/build.sh" default velmora check-scenes
exec "$root/build/bin/velmora" "$@"
