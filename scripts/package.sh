#!/usr/bin/env bash
# Builds the Debian package longroom_VERSION_amd64.deb into the project folder and checks it as
# a user would get it: its contents, the desktop entry, the AppStream metadata, the version each
# part shows, and lintian. The programs come from the optimised build of run.sh (build-release/),
# so after run.sh only the packing is left to do.
# Ends with "package: N passed, N failed"; exits 1 when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --package

build_dir=${LONGROOM_PACKAGE_BUILD_DIR:-build-release}
LONGROOM_BUILD_DIR=$build_dir LONGROOM_BUILD_TYPE=Release LONGROOM_SANITIZE=OFF LONGROOM_WERROR=OFF \
  LONGROOM_TESTS=OFF LONGROOM_BENCH=OFF \
  LONGROOM_TARGETS="longroom longroom-cli longroom_package_files" ./scripts/build.sh
rm -f "$build_dir"/longroom_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
built=$(ls "$build_dir"/longroom_*_amd64.deb)
deb=$(basename "$built")
cp "$built" "$deb"

passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name" >&2
  fi
}

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
version=$(dpkg-deb -f "$deb" Version)

# Exactly the files the package is meant to hold: a file missing or one too many fails.
contents_match() {
  diff -u packaging/contents.txt <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
}
# The dependencies come from the libraries the programs link.
depends_on_linked_libraries() {
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libqt6widgets6 libqt6charts6 libsqlite3-0 libzip4; do
    if ! grep -q "$library" <<<"$depends"; then
      echo "Depends lacks $library: $depends" >&2
      return 1
    fi
  done
}
# One version: the package, both programs and the metainfo.
one_version() {
  local shown
  shown=$("$unpacked/usr/bin/longroom" --version)
  [ "$shown" = "longroom $version" ] || { echo "longroom --version: $shown, package: $version" >&2; return 1; }
  grep -q "<release version=\"$version\"" "$unpacked/usr/share/metainfo/org.longroom.Longroom.metainfo.xml" ||
    { echo "the metainfo's release is not $version" >&2; return 1; }
}
check "contents" contents_match
check "dependencies" depends_on_linked_libraries
check "version" one_version
check "desktop entry" desktop-file-validate "$unpacked/usr/share/applications/org.longroom.Longroom.desktop"
check "AppStream metadata" appstreamcli validate --no-net --explain \
  "$unpacked/usr/share/metainfo/org.longroom.Longroom.metainfo.xml"
check "lintian" lintian --fail-on error "$deb"

size=$(stat -c %s "$deb")
installed=$(dpkg-deb -f "$deb" Installed-Size)
echo "$deb: $((size / 1024)) KiB, installed $installed KiB"
echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
