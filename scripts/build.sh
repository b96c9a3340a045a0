#!/usr/bin/env bash
# Configures and builds Longroom into $LONGROOM_BUILD_DIR (default: build).
# LONGROOM_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer.
# LONGROOM_TESTS=OFF and LONGROOM_BENCH=OFF leave out the tests and the benchmarks;
# LONGROOM_TARGETS names the targets to build (default: all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LONGROOM_BUILD_DIR:-build}
sanitize=${LONGROOM_SANITIZE:-OFF}
werror=${LONGROOM_WERROR:-OFF}
tests=${LONGROOM_TESTS:-ON}
bench=${LONGROOM_BENCH:-ON}
build_type=${LONGROOM_BUILD_TYPE:-RelWithDebInfo}
[ "$sanitize" = ON ] && build_type=${LONGROOM_BUILD_TYPE:-Debug}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DLONGROOM_SANITIZE="$sanitize" -DLONGROOM_WERROR="$werror" \
  -DLONGROOM_TESTS="$tests" -DLONGROOM_BENCH="$bench" >/dev/null
targets=()
for target in ${LONGROOM_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
