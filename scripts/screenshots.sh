#!/usr/bin/env bash
# Saves the Players, Matches (an innings tab), Team Player Stats and Records pages of the main
# window at 1366 x 768, rendered offscreen over a generated ten-season club, as PNG files in
# docs/screenshots/. Uses the programs of an existing build ($LONGROOM_BUILD_DIR, default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LONGROOM_BUILD_DIR:-build}
out=$PWD/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build_dir/bench/longroom-gen-club" --db "$work/club.db3" --seasons 10 >/dev/null
mkdir -p "$out"
LONGROOM_CLUB_DB="$work/club.db3" LONGROOM_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=0 "$build_dir/tests/test_ui" --gtest_filter='TenSeasonClubScreensTest.*'
ls "$out"
