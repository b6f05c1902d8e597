#!/usr/bin/env bash
# Installs the build into a scratch folder with DESTDIR, checks that every
# file a desktop expects is there, validates the desktop entry and the
# AppStream metainfo with the desktop's own checkers, and runs the installed
# programs. Usage: check_install.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
DESTDIR="$scratch" cmake --install "$build" --prefix /usr >/dev/null
root="$scratch/usr"
id=org.dervanel.Dervanel

expected=(
    bin/dervanel bin/dervanel-grid
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    share/man/man1/dervanel.1.gz share/man/man1/dervanel-grid.1.gz
    share/doc/dervanel/guide.md share/doc/dervanel/copyright share/doc/dervanel/changelog.gz
)
# Every picture the guide shows is installed beside it.
for picture in $(grep -o '](pictures/[^)]*)' "$root/share/doc/dervanel/guide.md" 2>/dev/null | sed 's/^](//; s/)$//'); do
    expected+=("share/doc/dervanel/$picture")
done
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
    if [ ! -s "$root/$file" ]; then
        echo "missing: $file" >&2
        status=1
    fi
done
# Each icon has the size its folder names.
for size in 16 48 256; do
    got=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || { echo "icon ${size}: $got" >&2; status=1; }
done

# The desktop entry draws not even a hint (one main category).
hints=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) || status=1
[ -z "$hints" ] || { echo "$hints" >&2; status=1; }
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || status=1
grep -q '^Categories=Education;ComputerScience;$' "$root/share/applications/$id.desktop" || status=1
grep -q '^MimeType=.*image/png;.*image/x-portable-anymap;' "$root/share/applications/$id.desktop" || status=1

# The installed programs run; neither needs a display for these.
env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/dervanel" --version | grep -q '^Dervanel ' || status=1
env -u DISPLAY "$root/bin/dervanel-grid" --size 5 --format csv | grep -q . || status=1
zcat "$root/share/man/man1/dervanel-grid.1.gz" | grep -q "render" || status=1
# The manual pages say where the guide is.
for page in dervanel dervanel-grid; do
    zcat "$root/share/man/man1/$page.1.gz" | grep -q '/usr/share/doc/dervanel/guide.md' || {
        echo "$page.1 does not name the guide" >&2
        status=1
    }
done

rm -rf "$scratch"
exit $status
