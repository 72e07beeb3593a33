#!/usr/bin/env bash
# Installs what is missing, builds Tallyhand, checks the code's format and runs every test on
# the offscreen platform: once in the normal build and once with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
bash scripts/check-format.sh
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$(nproc)"
