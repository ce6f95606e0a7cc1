#!/usr/bin/env bash
# A snapshot inside the real window: with another window whose title holds
# the product's name opened first, signs the demo learner in, opens a page
# of four coloured quadrants in the workspace's preview, takes a snapshot
# ("Screenshot"), which the page takes through the shell's window capture,
# draws a rectangle on it in the "Screenshot Preview" dialog and saves it.
# The stand-in must get a JPEG 3840 wide, in the preview's proportions with
# the quadrants' colours where they are and the rectangle burnt in, the
# shell's capture folder must be empty afterwards and the Screenshots tab
# must show it. An all-black page then fails with an error toast, no dialog
# and no upload. Closing the product's window leaves the other one open.
#   snapshot_in_window.sh <brambleworth-standin> <repository> <folder for the captures> <wait-for-window-manager> <page-element>
set -euo pipefail
exe=$1 repo=$2 out=$3 wait_for_window_manager=$4 page_element=$5
mkdir -p "$out"
work=$(mktemp -d)
source "$(dirname "$0")/window_session.sh"
source "$(dirname "$0")/snapshot_session.sh"
failure_capture="$out/snapshot-window-failed.png"
trap finish_session EXIT

captures="$work/data/app.brambleworth.desktop/captures"

start_desktop "$wait_for_window_manager"
start_standin "$repo"
standin_session
space_with_page "Window quadrants" "Four quadrants" "$S/snapshot-fixtures/quadrants.html" >/dev/null
space_with_page "Window night" "All black" "$S/snapshot-fixtures/black.html" >/dev/null

# Another application's window whose title holds the product's name, listed before the product's own.
xmessage -title "Brambleworth helper" -geometry 300x100+900+600 "A helper window" &
helper=$!
pids+=("$helper")
helper_shown() { wmctrl -l | grep -q 'Brambleworth helper$'; }
await 10 helper_shown || fail "the helper window did not open"

start_app "$exe"
sign_in_demo
await 60 signed_in || fail "the header did not show after signing in"

# The all-black page filling the preview.
night_shown() { # narrow or wide
  local w
  [ "$1" = narrow ] && w=380 || w=740
  awk -v k="$(share 10 200 "$w" 300 000000)" 'BEGIN { exit !(k > 0.95) }'
}
open_wide_preview "Window quad" "Window quadrants" quadrants_shown
capture
convert "$work/shot.ppm" "$out/snapshot-window-preview.png"
# The red quadrant as the window shows it, the proportions the snapshot must keep.
red_box=$(node -e '
  const buf = require("fs").readFileSync(process.argv[1]);
  const head = buf.toString("latin1", 0, 64).split(/\s+/);
  const width = +head[1], height = +head[2], start = buf.length - width * height * 3;
  const red = (x, y) => { const at = start + (y * width + x) * 3; return buf[at] > 200 && buf[at + 1] < 80 && buf[at + 2] < 80; };
  let top = -1, bottom = -1, right = -1;
  for (let y = 130; y < height; y++) if (red(20, y)) { if (top < 0) top = y; bottom = y; }
  for (let x = 0; x < width; x++) if (red(x, top + 5)) right = x;
  console.log(right + 1, bottom - top + 1);
' "$work/shot.ppm")
take_snapshot
await_element 30 "push button" Save
# The dialog shows the picture: its red quadrant, at least 200 × 100 px.
# The dialog's picture, drawn: its red quadrant fills the box's top left
# quarter (what shows there before it is drawn is the preview behind).
red_in_dialog() { # prints the red area's left top right bottom in the last capture, inside the picture's box
  # shellcheck disable=SC2086
  node -e '
    const buf = require("fs").readFileSync(process.argv[1]);
    const [x0, y0, w, h] = process.argv.slice(2).map(Number);
    const head = buf.toString("latin1", 0, 64).split(/\s+/);
    const width = +head[1], height = +head[2], start = buf.length - width * height * 3;
    const red = (x, y) => { const at = start + (y * width + x) * 3; return buf[at] > 200 && buf[at + 1] < 80 && buf[at + 2] < 80; };
    let [left, top, right, bottom] = [width, height, -1, -1];
    for (let y = Math.max(y0, 0); y < Math.min(y0 + h, height); y += 2) for (let x = Math.max(x0, 0); x < Math.min(x0 + w, width); x += 2) if (red(x, y)) {
      left = Math.min(left, x); right = Math.max(right, x); top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
    const fills = Math.abs(left - x0) <= 4 && Math.abs(top - y0) <= 4 && right - left >= w / 2 - 8;
    if (fills && bottom - top >= 100) console.log(left, top, right, bottom);
  ' "$work/shot.ppm" $region
}
picture_shown() { element_region image "Captured screenshot" && red=$(red_in_dialog) && [ -n "$red" ]; }
await_capture 30 picture_shown || fail "the Screenshot Preview dialog does not show the picture"
echo "the picture's box in the window $region, its red quadrant from $red"
read -r red_left red_top red_right red_bottom <<<"$red"
# A green rectangle dragged with the pointer over the red quadrant's left
# half and lower part, clear of the lines the upload's check samples (the
# quadrant's middle column and its upper quarter): the toolbar's green, then
# its Rectangle Tool, each taken once it shows as chosen, then the drag:
# each move goes on once the rectangle shows drawn to it (its corner at the
# pointer), and the button goes up once it reaches the end. The quadrant's
# places are the window's, read from its capture.
red_w=$((red_right - red_left)) red_h=$((red_bottom - red_top))
from_x=$((red_left + red_w / 10)) from_y=$((red_top + red_h * 4 / 10))
to_x=$((red_left + red_w * 4 / 10)) to_y=$((red_top + red_h * 9 / 10))
mid_x=$(((from_x + to_x) / 2)) mid_y=$(((from_y + to_y) / 2))
chosen() { "$page_element" "$app" pressed "toggle button" "$1"; }
for choice in "#00ff00" "Rectangle Tool"; do
  click "toggle button" "$choice"
  await 10 chosen "$choice" || fail "the toolbar's $choice is not chosen after a click on it"
done
green_in() { awk -v g="$(share "$@" 00ff00)" 'BEGIN { exit !(g > 0.01) }'; }
corner_at() { green_in $(($1 - 8)) $(($2 - 8)) 16 16; }
sent "drag from $from_x $from_y (window)"
xdotool mousemove --window "$window" "$from_x" "$from_y" mousedown 1 mousemove --window "$window" "$mid_x" "$mid_y"
await_capture 10 corner_at "$mid_x" "$mid_y" || fail "the rectangle being dragged over the picture does not show"
sent "drag on to $to_x $to_y (window)"
xdotool mousemove --window "$window" "$to_x" "$to_y"
await_capture 10 corner_at "$to_x" "$to_y" || fail "the rectangle being dragged does not follow the pointer"
sent "button up"
xdotool mouseup 1
park_pointer
mark_drawn() { green_in "$from_x" "$from_y" $((to_x - from_x)) $((to_y - from_y)) && chosen "Select Tool"; }
await_capture 10 mark_drawn || fail "the rectangle dragged over the picture does not show"
convert "$work/shot.ppm" "$out/snapshot-window-dialog.png"
click "push button" Save

uploaded() { [ "$(uploads | json v.length)" -ge "$1" ]; }
await 30 uploaded 1 || fail "the stand-in got no upload"
upload=$(uploads | json 'JSON.stringify(v[0] ?? null)')
echo "upload: $upload"
[ "$(json v.contentType <<<"$upload")" = image/jpeg ] || fail "the stand-in got no JPEG: $upload"
[ "$(json v.width <<<"$upload")" -eq 3840 ] || fail "the snapshot is not 3840 wide: $upload"

# The upload's quadrants: down the left quarter red then blue, along its top
# green right of the red; the red part's proportions those of the window's
# red quadrant, within a few pixels of the window's.
# shellcheck disable=SC2086
node -e '
  const [S, width, height, windowRedWidth, windowRedHeight] = process.argv.slice(1);
  const W = +width, H = +height;
  const near = (c, want) => want.every((v, i) => Math.abs(c[i] - v) <= 40);
  const [RED, GREEN, BLUE, YELLOW] = [[230, 40, 40], [40, 200, 60], [40, 80, 230], [240, 220, 40]];
  const column = Array.from({ length: Math.floor(H / 4) }, (_, i) => [Math.floor(W / 4), i * 4]);
  const row = Array.from({ length: Math.floor(W / 4) }, (_, i) => [i * 4, Math.floor(H / 8)]);
  (async () => {
    const answer = await fetch(`${S}/__standin/uploads/pixels`, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify({ points: [...column, ...row] }) });
    const { pixels } = await answer.json();
    const down = pixels.slice(0, column.length), along = pixels.slice(column.length);
    const redRows = down.filter((c) => near(c, RED)).length * 4;
    const redColumns = along.filter((c) => near(c, RED)).length * 4;
    const firstBlue = down.findIndex((c) => near(c, BLUE));
    const lastRed = down.findLastIndex((c) => near(c, RED));
    const scale = W / (2 * +windowRedWidth);
    const want = [+windowRedWidth * scale, +windowRedHeight * scale];
    console.log(`red quadrant in the upload ${redColumns} x ${redRows}, from the window ${want.map(Math.round).join(" x ")}`);
    const checks = [
      [near(down[2], RED), "the top left is not red"],
      [firstBlue > lastRed, "blue is not below red"],
      [near(along.at(-3), GREEN), "the top right is not green"],
      [near(pixels[column.length + Math.floor(row.length * 0.75)], GREEN), "green does not reach right of the red"],
      [Math.abs(redColumns - want[0]) <= 4 * scale && Math.abs(redRows - want[1]) <= 4 * scale, "the proportions differ from the preview"],
    ];
    const failed = checks.filter(([ok]) => !ok).map(([, why]) => why);
    // The bottom right, from the yellow quadrant.
    const corner = await fetch(`${S}/__standin/uploads/pixels`, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify({ points: [[W * 0.75, (lastRed * 4 + firstBlue * 4) / 2 + 40]] }) });
    if (!near((await corner.json()).pixels[0], YELLOW)) failed.push("the bottom right is not yellow");
    if (failed.length) { console.error(failed.join("; ")); process.exit(1); }
  })();
' "$S" 3840 "$(json v.height <<<"$upload")" $red_box || fail "the uploaded snapshot does not show the quadrants as the preview does"

# The rectangle burnt in: across its middle, the upload turns pure green at
# its left and at its right edge, where the dialog drew them.
node -e '
  const S = process.argv[1];
  const [width, redLeft, redTop, redWidth, fromX, fromY, toX, toY] = process.argv.slice(2).map(Number);
  const scale = width / 2 / redWidth;
  const natural = (x, origin) => Math.round((x - origin) * scale);
  const y = natural((fromY + toY) / 2, redTop);
  const edges = [natural(fromX, redLeft), natural(toX, redLeft)];
  const points = edges.flatMap((x) => Array.from({ length: 41 }, (_, i) => [x - 40 + i * 2, y]));
  (async () => {
    const answer = await fetch(`${S}/__standin/uploads/pixels`, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify({ points }) });
    const { pixels } = await answer.json();
    const green = (c) => c[0] < 60 && c[1] > 195 && c[2] < 60;
    const found = [pixels.slice(0, 41), pixels.slice(41)].map((side) => side.some(green));
    console.log(`green at the left edge of the rectangle: ${found[0]}, at its right edge: ${found[1]}`);
    if (!found.every(Boolean)) process.exit(1);
  })();
' "$S" 3840 "$red_left" "$red_top" "$red_w" "$from_x" "$from_y" "$to_x" "$to_y" || fail "the uploaded snapshot does not hold the rectangle drawn in the dialog"

# The capture file is removed once read (without waiting for it).
captures_gone() { [ -z "$(ls -A "$captures" 2>/dev/null)" ]; }
await 10 captures_gone || fail "capture files left behind: $(ls "$captures")"

# The Screenshots tab shows the saved snapshot's tile.
click "page tab" "5. SCREENSHOTS"
park_pointer
tile_shown() { [ -n "$(find_colour 775 225 500 550 200 255 0 90 0 90)" ] && [ -n "$(find_colour 775 225 500 550 0 90 170 235 20 110)" ]; }
await_capture 30 tile_shown || fail "the Screenshots tab does not show the snapshot"
convert "$work/shot.ppm" "$out/snapshot-window-gallery.png"

# The all-black page: an error toast, no dialog, no upload. The toast ends
# the capture: a dialog would have opened before it.
open_wide_preview "Window nig" "Window night" night_shown
take_snapshot
toast=
error_shown() { toast=$(text_of "status bar" "*") && [[ $toast == "Failed to capture screenshot:"* ]]; }
await 30 error_shown || fail "no error toast after capturing the black page${toast:+, but a toast reading '$toast'}"
echo "toast: $toast"
capture
convert "$work/shot.ppm" "$out/snapshot-window-black.png"
no_element dialog "Screenshot Preview" || fail "a dialog opened for the black page"
[ "$(uploads | json v.length)" -eq 1 ] || fail "the black page's capture was uploaded"
captures_gone || fail "capture files left behind: $(ls "$captures")"

# Closing the product's window, named by its id, leaves the helper's open.
close_app
helper_shown || fail "closing the product's window closed the helper's"
echo "PASS: the snapshot of the real window reached the stand-in 3840 wide in the preview's proportions and shows in the Screenshots tab; the black page failed with no upload"
