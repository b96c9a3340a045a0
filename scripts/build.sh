#!/usr/bin/env bash
# Configures and builds Longroom into $LONGROOM_BUILD_DIR (default: build).
# LONGROOM_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LONGROOM_BUILD_DIR:-build}
sanitize=${LONGROOM_SANITIZE:-OFF}
werror=${LONGROOM_WERROR:-OFF}
build_type=${LONGROOM_BUILD_TYPE:-RelWithDebInfo}
[ "$sanitize" = ON ] && build_type=${LONGROOM_BUILD_TYPE:-Debug}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DLONGROOM_SANITIZE="$sanitize" -DLONGROOM_WERROR="$werror" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
