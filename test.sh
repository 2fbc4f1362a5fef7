#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# usage: ./test.sh [release|sanitize|dev] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

tools/install_packages.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
