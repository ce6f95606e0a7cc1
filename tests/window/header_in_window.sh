#!/usr/bin/env bash
# The app header inside the real window: starts the stand-in service, openbox
# and the stand-in build of the executable on the X display it is given (run
# it under xvfb-run in a network namespace of its own), signs in through the
# page inside WebKitGTK with the keyboard as a user would, then captures the
# window and looks for the header's colours where the header must be; last it
# sends a bug report from the window and looks for it at the stand-in.
#   header_in_window.sh <brambleworth-standin> <repository> <folder for the captures> <wait-for-window-manager>
set -euo pipefail
exe=$1 repo=$2 out=$3 wait_for_window_manager=$4
mkdir -p "$out"
work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $log" >&2; tail -n 20 "$log" >&2; done
  exit 1
}

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
"$wait_for_window_manager" || fail "openbox did not start managing windows"

(cd "$repo/web" && exec ./node_modules/.bin/tsx standin/cli.ts --port 8787) >"$work/standin.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do curl -s -o /dev/null http://127.0.0.1:8787/ && break; sleep 0.2; done

XDG_DATA_HOME="$work/data" "$exe" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)
window=
for _ in $(seq 150); do
  window=$(wmctrl -l | awk '$NF == "Brambleworth" { print $1; exit }')
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "no window titled Brambleworth"

# Captures the window as it is now, for share.
capture() { import -window "$window" -depth 8 "$work/shot.ppm"; }

# The share of a region's pixels within a few steps of a colour, in the last capture.
share() { # region colour: x y w h RRGGBB
  node -e '
    const fs = require("fs");
    const [x, y, w, h, hex] = process.argv.slice(1);
    const buf = fs.readFileSync(process.argv[6]);
    const head = buf.toString("latin1", 0, 64).split(/\s+/);
    const width = +head[1], start = buf.length - width * +head[2] * 3;
    const want = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
    let hits = 0, all = 0;
    for (let row = +y; row < +y + +h; row++) for (let col = +x; col < +x + +w; col++) {
      const at = start + (row * width + col) * 3;
      all++;
      if (want.every((c, i) => Math.abs(buf[at + i] - c) <= 12)) hits++;
    }
    console.log((hits / all).toFixed(4));
  ' "$@" "$work/shot.ppm"
}

# Polls until the check holds for a fresh capture; false when it never does
# within the time.
await_capture() { # seconds check...
  local deadline=$((SECONDS + $1))
  shift
  until capture && "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# The sign-in form: its "Continue" button in the primary purple.
form_shown() { awk -v p="$(share 0 0 1280 800 6b4fbb)" 'BEGIN { exit !(p > 0.01) }'; }
await_capture 60 form_shown || fail "the sign-in form did not show"
convert "$work/shot.ppm" "$out/header-window-signin.png"

# The web view has the keyboard once the window is active; the e-mail field
# is the page's first stop, the name its second.
xdotool windowactivate --sync "$window"
xdotool key Tab
xdotool type --delay 40 'demo@brambleworth.test'
xdotool key Tab
xdotool type --delay 40 'Demo Learner'
xdotool key Return

# Signed in, the home page shows the header with its active "Learning" entry
# in mint green. The home page's agents drift over everything, with a little
# mint of their own, so the header is looked at on the spaces page: its bar's
# colour across the top, the active "Spaces" entry in mint green inside it,
# the avatar's purple at its right end, and nothing of the header below its
# 64 px row.
signed_in() { awk -v m="$(share 0 0 1280 64 06e19e)" 'BEGIN { exit !(m > 0.001) }'; }
await_capture 60 signed_in || fail "the signed-in header did not show"
xdotool mousemove --window "$window" 670 31 click 1
header_shown() {
  bar=$(share 560 2 100 4 1f1a2e)
  mint=$(share 0 0 1280 64 06e19e)
  mint_below=$(share 0 80 1280 600 06e19e)
  avatar=$(share 1180 0 100 64 6b4fbb)
  awk -v b="$bar" -v m="$mint" -v mb="$mint_below" -v a="$avatar" \
    'BEGIN { exit !(b > 0.9 && m > 0.001 && mb == 0 && a > 0.05) }'
}
await_capture 60 header_shown || true
convert "$work/shot.ppm" "$out/header-window.png"
echo "bar $bar, mint in header $mint, mint below $mint_below, avatar purple $avatar"
header_shown || fail "the header is not where it must be"

# A bug report from inside the window reaches the stand-in service: Control+B,
# the description (the dialog's field takes the keys once the white dialog
# shows), then Submit.
dialog_shown() { awk -v w="$(share 400 260 480 260 ffffff)" 'BEGIN { exit !(w > 0.5) }'; }
xdotool key ctrl+b
await_capture 30 dialog_shown || fail "the bug report dialog did not open"
xdotool type --delay 40 'Reported from the real window'
xdotool key Tab Tab Return
reports=
for _ in $(seq 40); do
  reports=$(curl -s http://127.0.0.1:8787/__standin/bug-reports)
  grep -q 'Reported from the real window' <<<"$reports" && break
  sleep 0.5
done
import -window "$window" "$out/bug-report-window.png"
grep -q '"userEmail":"demo@brambleworth.test"' <<<"$reports" || fail "the bug report did not reach the stand-in: $reports"

wmctrl -c Brambleworth
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the window did not close"
wait "$app" || fail "the executable exited with $?"
echo "PASS: the header shows in the real window, and a bug report from it reaches the stand-in"
