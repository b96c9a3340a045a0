#!/usr/bin/env bash
# Sets up, builds and runs every test (windows are driven offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "${LONGROOM_BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
