#!/usr/bin/env bash
# Makes the pictures of docs/guide.md with dervanel-grid --render and
# --animate, and the browser page's with headless Chromium, so they always
# show what the program draws. Run it by hand after a change to the view and
# commit the pictures:
#   ./scripts/make-guide-pictures.sh [OUT_DIR [TOOL]]
# OUT_DIR defaults to docs/pictures, TOOL to build/tools/dervanel-grid.
# GUIDE_VIEW (pixels, default 600) shrinks every picture, for a quick check.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$top/docs/pictures"}
tool=${2:-"$top/build/tools/dervanel-grid"}
view=${GUIDE_VIEW:-600}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() { # NAME VIEW [options...]
    local name=$1 size=$2
    shift 2
    "$tool" --view "$size" --render "$out/$name" "$@"
}
scaled() { # a size in pixels of the full-size guide, scaled like GUIDE_VIEW
    echo $(($1 * view / 600))
}
# Grey grids for --grey are written row by row.
rows() { # COUNT LINE: the line COUNT times
    local i
    for ((i = 0; i < $1; ++i)); do echo "$2"; done
}
cells() { # COUNT LEVEL: COUNT cells of one grey level, each followed by a space
    local i
    for ((i = 0; i < $1; ++i)); do printf '%s ' "$2"; done
}

# The legend: rows whose left half is background and right half object, so
# the finished chamfer transform runs through the background's colours.
legend="$work/legend.txt"
{
    rows 1 "$(cells 24 0)"
    rows 3 "0 $(cells 11 0)$(cells 11 255)0"
    rows 1 "$(cells 24 0)"
} >"$legend"
render legend.png "$(scaled 1200)x$(scaled 250)" --grey "$legend" --threshold 100 --transform chamfer

# The inside half of the ramp: an object that fills the grid within its ring
# of background reaches nearly the far end of the ramp at its centre, which a
# thin object beside the background above cannot.
inside="$work/legend-inside.txt"
{
    rows 1 "$(cells 24 0)"
    rows 22 "0 $(cells 22 255)0"
    rows 1 "$(cells 24 0)"
} >"$inside"
render legend-inside.png "$view" --grey "$inside" --threshold 100 --transform chamfer

# The default demo: the grid after the reset, a step into the forward scan,
# and the finished transform.
render start.png "$view" --mode step
render forward-scan.png "$view" --mode step --steps 40
render backward-scan.png "$view" --mode step --steps 260
render complete.png "$view" --transform chamfer
# One step: the scan cell (6, 4) with its four neighbours, one across the edge.
render one-step.png "$view" --mode step --steps 46

# The Euclidean transforms: offset vectors while they scan, on cells big
# enough for them.
render euclidean-scan.png "$view" --size 10 --transform euclidean8 --mode step --steps 42
render euclidean-complete.png "$view" --transform euclidean8
# Far vectors in the return over row 1, on cells wide enough for "-(1999,1)".
render far-vectors.png "$view" --size 10 --transform euclidean8 --mode step --steps 14
# The 8-point map around a single pixel, which the rule across the edge makes
# lopsided.
render single-pixel.png "$view" --size 9 --input pixel --transform euclidean8

# A shape drawn on the blank grid: left-button strokes make object cells.
shape="$work/shape.txt"
{
    rows 2 '0 0 0 0 0 0 0 0 0 0 0 0'
    rows 5 '0 0 1 1 0 0 0 0 0 0 0 0'
    rows 2 '0 0 1 1 1 1 1 1 1 0 0 0'
    rows 3 '0 0 0 0 0 0 0 0 0 0 0 0'
} >"$shape"
render drawn-shape.png "$view" --grey "$shape" --threshold 0 --mode step
render drawn-shape-complete.png "$view" --grey "$shape" --threshold 0 --transform euclidean8

# The whole chamfer demo as an animation, three steps a frame (the guide's
# caption says so).
"$tool" --size 15 --view "$(scaled 300)" --animate "$out/chamfer-demo.gif" --every 3 --delay 120

# How exact is each transform: the error layer of the four transforms on the
# default grid, and the lopsided single pixel of the 8-point transform step by
# step (the backward scan about to take cell (3, 3)) with its error layer.
for transform in cityblock chamfer euclidean4 euclidean8; do
    render "error-$transform.png" "$(scaled 300)" --error --transform "$transform"
done
pixel=(--size 9 --input pixel --transform euclidean8)
render lopsided-before.png "$(scaled 450)" "${pixel[@]}" --mode step --steps 160
render lopsided-error.png "$(scaled 450)" "${pixel[@]}" --error

# Plan a lesson: the slides of the guide's lesson sequence, the same demo as
# a captioned animation, and a worksheet's sheet and key (pages of the HTML,
# photographed by headless Chromium when it is installed).
"$tool" --sequence "$top/docs/lesson-chamfer.txt" --render "$out/lesson" --view "$(scaled 400)"
"$tool" --size 7 --view "$(scaled 240)" --animate "$out/lesson-demo.gif" --caption --every 4 --delay 300
"$tool" --worksheet "$work/sheet.html" --seed 7 --size 11 --level easy
chromium=$(command -v chromium || true)
if [[ -n $chromium ]]; then
    photograph() { # PAGE.html PICTURE.png HEIGHT: the top of the page, 800 pixels wide
        "$chromium" --headless --disable-gpu --no-sandbox --no-first-run --user-data-dir="$work/chromium" \
            --hide-scrollbars --window-size="800,$3" --screenshot="$2" "file://$1" >/dev/null 2>&1
    }
    # One page each: the sheet without its key, the key without its sheet.
    sed 's|</style>|.key { display: none; }</style>|' "$work/sheet.html" >"$work/sheet-only.html"
    sed 's|</style>|body > :not(.key) { display: none; }</style>|' "$work/sheet.html" >"$work/key-only.html"
    photograph "$work/sheet-only.html" "$out/worksheet-sheet.png" 1000
    photograph "$work/key-only.html" "$out/worksheet-key.png" 1030
else
    echo "No chromium on PATH: worksheet-sheet.png and worksheet-key.png not made" >&2
fi

# The browser page mid-way through a Euclidean chamfer scan, from the built
# page (scripts/web.sh --build makes it).
page="$top/build/web"
if [[ -f $page/index.html ]]; then
    node "$top/web/tests/screenshot.mjs" "$page" "$out/browser-page.png" '#t=3&i=1&w=15&h=15&th=70&m=1&sp=1&n=61'
else
    echo "No page in $page (scripts/web.sh --build builds it): browser-page.png not made" >&2
fi
echo "Pictures written to $out"
