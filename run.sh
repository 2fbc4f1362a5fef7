#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target nightlatch)
exec "$root/build/release/bin/nightlatch" "$@"
