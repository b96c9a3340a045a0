#!/usr/bin/env bash
# Sets up, builds and starts Longroom. Arguments are passed to the program (e.g. --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
exec "${LONGROOM_BUILD_DIR:-build}/src/longroom" "$@"
