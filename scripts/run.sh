#!/usr/bin/env bash
# Installs what is missing, builds Tallyhand and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec build/default/src/tallyhand "$@"
