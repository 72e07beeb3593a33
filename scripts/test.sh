#!/usr/bin/env bash
# Installs what is missing, builds Tallyhand and runs every test on the offscreen platform.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
