#!/usr/bin/env bash
# Installs what is missing, builds Tallyhand, checks the code's format and runs every test on
# the offscreen platform: once in the normal build and once with AddressSanitizer and
# UndefinedBehaviorSanitizer. Both builds, and the fuzzers' own, treat a warning as an error.
set -euo pipefail
export TALLYHAND_WARNINGS_AS_ERRORS=ON
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
bash scripts/check-format.sh
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"

cmake --preset asan -DTALLYHAND_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset asan -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$(nproc)"
