#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and benchmarking
# Dervanel need, and only those that are missing. Safe to run again.
# With --bench it also installs what bench/compare.py compares the engine with.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libwxgtk3.2-dev libgl-dev libgl1-mesa-dri
    xvfb xauth x11-utils openbox xdotool
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    imagemagick
    # tools/gen_icon.py draws the icons of the desktop and of the page; the page
    # core's binding is made from its description by a Python script.
    python3
    desktop-file-utils appstream dpkg-dev lintian
    # The browser edition: its core built for wasm32-wasi, its page tested in Chromium.
    lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
    chromium
)
# The page's build runs on Node; a machine that has none gets Debian's.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
fi
if [ "${1:-}" = "--bench" ]; then
    packages+=(python3-numpy python3-scipy python3-opencv)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
        sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
        exit 0
    fi
    echo "These packages are missing and installing them needs root. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
