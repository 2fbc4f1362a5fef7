#!/usr/bin/env bash
# Fails when a C++ file is not as clang-format would write it. With --fix, rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
[[ ${1:-} == --fix ]] && mode=(-i)
find src tools tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format-14 "${mode[@]}"
