#!/usr/bin/env bash
# Packs the build as a Debian package and has Debian's own checker, lintian,
# look at it: it must report no error and no warning.
# Usage: check_package.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
package=$(ls "$scratch"/*.deb)
# lintian prints only errors and warnings by default; it fails on either (and
# with another status when it cannot check at all).
status=0
report=$(lintian --fail-on error,warning --tag-display-limit 0 "$package" 2>/dev/null) || status=$?
rm -rf "$scratch"
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    echo "lintian on $(basename "$package") (status $status):" >&2
    echo "$report" >&2
    exit 1
fi
echo "lintian: nothing to report on $(basename "$package")"
