#!/usr/bin/env bash
# Sets up, builds and starts Longroom. Arguments are passed to the program (e.g. --data-dir DIR).
# Builds only the two programs, optimised, into build-release/: no tests, no benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
export LONGROOM_BUILD_DIR=${LONGROOM_BUILD_DIR:-build-release}
LONGROOM_BUILD_TYPE=Release LONGROOM_SANITIZE=OFF LONGROOM_TESTS=OFF LONGROOM_BENCH=OFF \
  LONGROOM_TARGETS="longroom longroom-cli" ./scripts/build.sh
exec "$LONGROOM_BUILD_DIR/src/longroom" "$@"
