#!/usr/bin/env bash
# A snapshot inside the real window: with another window whose title holds
# the product's name opened first, signs the demo learner in, opens a page
# of four coloured quadrants in the workspace's preview, takes a snapshot
# ("Screenshot"), which the page takes through the shell's window capture,
# draws a rectangle on it in the "Screenshot Preview" dialog and saves it.
# The stand-in must get a JPEG 3840 wide, in the preview's proportions with
# the quadrants' colours where they are and the rectangle burnt in, the
# shell's capture folder must be empty afterwards and the Screenshots tab
# must show it. An all-black page then fails with an error
# toast, no dialog and no upload.
#   snapshot_in_window.sh <brambleworth-standin> <repository> <folder for the captures> <wait-for-window-manager>
set -euo pipefail
exe=$1 repo=$2 out=$3 wait_for_window_manager=$4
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
for _ in $(seq 50); do wmctrl -l | grep -q 'Brambleworth helper$' && break; sleep 0.2; done
wmctrl -l | grep -q 'Brambleworth helper$' || fail "the helper window did not open"

start_app "$exe"
sign_in_demo
await_capture 60 header_bar_shown || fail "the header did not show after signing in"

# The all-black page filling the preview.
night_shown() { # narrow or wide
  local w
  [ "$1" = narrow ] && w=380 || w=740
  awk -v k="$(share 10 200 "$w" 300 000000)" 'BEGIN { exit !(k > 0.95) }'
}
open_wide_preview "Window quad" quadrants_shown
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
await_capture 30 save_found || fail "the Screenshot Preview dialog did not open"
# The dialog shows the picture: its red quadrant, at least 200 × 100 px.
red_in_dialog() { # prints the red area's left top right bottom in the last capture, below the toolbar
  node -e '
    const buf = require("fs").readFileSync(process.argv[1]);
    const head = buf.toString("latin1", 0, 64).split(/\s+/);
    const width = +head[1], height = +head[2], start = buf.length - width * height * 3;
    const red = (x, y) => { const at = start + (y * width + x) * 3; return buf[at] > 200 && buf[at + 1] < 80 && buf[at + 2] < 80; };
    let [left, top, right, bottom] = [width, height, -1, -1];
    for (let y = 160; y < height; y += 2) for (let x = 0; x < width; x += 2) if (red(x, y)) {
      left = Math.min(left, x); right = Math.max(right, x); top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
    if (right - left >= 200 && bottom - top >= 100) console.log(left, top, right, bottom);
  ' "$work/shot.ppm"
}
picture_shown() { red=$(red_in_dialog) && [ -n "$red" ]; }
await_capture 30 picture_shown || fail "the Screenshot Preview dialog does not show the picture"
read -r red_left red_top red_right red_bottom <<<"$red"
# A green rectangle dragged with the pointer over the red quadrant's left
# half and lower part, clear of the lines the upload's check samples (the
# quadrant's middle column and its upper quarter): the toolbar's green (its
# second colour), then its Rectangle Tool (its third tool).
red_w=$((red_right - red_left)) red_h=$((red_bottom - red_top))
from_x=$((red_left + red_w / 10)) from_y=$((red_top + red_h * 4 / 10))
to_x=$((red_left + red_w * 4 / 10)) to_y=$((red_top + red_h * 9 / 10))
xdotool mousemove --window "$window" 617 122 click 1 sleep 0.3 mousemove --window "$window" 497 122 click 1 sleep 0.3
xdotool mousemove --window "$window" "$from_x" "$from_y" mousedown 1 sleep 0.1 \
  mousemove --window "$window" $(((from_x + to_x) / 2)) $(((from_y + to_y) / 2)) sleep 0.1 \
  mousemove --window "$window" "$to_x" "$to_y" sleep 0.1 mouseup 1 mousemove --window "$window" 1270 760
mark_drawn() { awk -v g="$(share "$from_x" "$from_y" $((to_x - from_x)) $((to_y - from_y)) 00ff00)" 'BEGIN { exit !(g > 0.01) }'; }
await_capture 10 mark_drawn || fail "the rectangle dragged over the picture does not show"
convert "$work/shot.ppm" "$out/snapshot-window-dialog.png"
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $save click 1

for _ in $(seq 100); do [ "$(uploads | json v.length)" -ge 1 ] && break; sleep 0.2; done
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
for _ in $(seq 50); do [ -z "$(ls -A "$captures" 2>/dev/null)" ] && break; sleep 0.2; done
[ -z "$(ls -A "$captures" 2>/dev/null)" ] || fail "capture files left behind: $(ls "$captures")"

# The Screenshots tab (the right pane's second row of tabs) shows the saved snapshot's tile.
xdotool mousemove --window "$window" 960 193 click 1 mousemove --window "$window" 1270 760
tile_shown() { [ -n "$(find_colour 775 225 500 550 200 255 0 90 0 90)" ] && [ -n "$(find_colour 775 225 500 550 0 90 170 235 20 110)" ]; }
await_capture 30 tile_shown || fail "the Screenshots tab does not show the snapshot"
convert "$work/shot.ppm" "$out/snapshot-window-gallery.png"

# The all-black page: an error toast (its red mark at the top right), no dialog, no upload.
open_wide_preview "Window nig" night_shown
take_snapshot
# A toast stays while the pointer rests on it, so the pointer waits where
# toasts show and moves a pixel at each look (the page notices a pointer
# only when it moves). The error toast is the one with the red mark.
nudge=0
error_shown() {
  nudge=$((1 - nudge))
  xdotool mousemove --window "$window" 1100 $((36 + nudge))
  awk -v r="$(share 900 0 378 200 ff4b4b)" 'BEGIN { exit !(r > 0.001) }'
}
await_capture 30 error_shown || fail "no error toast after capturing the black page"
convert "$work/shot.ppm" "$out/snapshot-window-black.png"
sleep 1
capture
save_found && fail "a dialog opened for the black page"
[ "$(uploads | json v.length)" -eq 1 ] || fail "the black page's capture was uploaded"
[ -z "$(ls -A "$captures" 2>/dev/null)" ] || fail "capture files left behind: $(ls "$captures")"

# The helper goes first: closing the product's window goes by its title.
kill "$helper"
close_app
echo "PASS: the snapshot of the real window reached the stand-in 3840 wide in the preview's proportions and shows in the Screenshots tab; the black page failed with no upload"
