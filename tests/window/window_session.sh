# Shared steps of the real-window checks, sourced by them: a desktop of
# openbox on the X display the check is given, the stand-in service, the
# stand-in build of the executable, captures of its window, and the demo
# learner's sign-in through the page as a user types it.
# The sourcing script sets `work` (a scratch folder) and calls `fail` on errors.

pids=()
finish_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Set `failure_capture` to a file name to keep the window as it was when a check failed.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${window:-}" ] && [ -n "${failure_capture:-}" ]; then import -window "$window" "$failure_capture" 2>/dev/null || true; fi
  for log in "$work"/*.log; do echo "--- $log" >&2; tail -n 20 "$log" >&2; done
  exit 1
}

# Openbox answers wmctrl before it handles map requests, and a window mapped
# in between is never managed; so wait until it has managed a probe window.
start_desktop() { # wait-for-window-manager
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  "$1" || fail "openbox did not start managing windows"
}

start_standin() { # repository
  (cd "$1/web" && exec ./node_modules/.bin/tsx standin/cli.ts --port 8787) >"$work/standin.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do curl -s -o /dev/null http://127.0.0.1:8787/ && break; sleep 0.2; done
}

# Starts the executable with a data folder of its own and waits for its window; sets `app` and `window`.
start_app() { # executable [VAR=value...]
  local exe=$1
  shift
  env XDG_DATA_HOME="$work/data" "$@" "$exe" >"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  window=
  for _ in $(seq 150); do
    window=$(wmctrl -l | awk '$NF == "Brambleworth" { print $1; exit }')
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window titled Brambleworth"
}

# Captures the window as it is now, for share and find.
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

# The centre of the filled areas of a region whose pixels' channels lie in
# the given ranges, in the last capture, as "x y"; nothing when there is none.
# A pixel counts only when the pixels 3 px around it match too, so outlines
# and text of the colour are left out.
find_colour() { # region and ranges: x y w h rmin rmax gmin gmax bmin bmax
  node -e '
    const fs = require("fs");
    const [x, y, w, h, r0, r1, g0, g1, b0, b1] = process.argv.slice(1, 11).map(Number);
    const buf = fs.readFileSync(process.argv[11]);
    const head = buf.toString("latin1", 0, 64).split(/\s+/);
    const width = +head[1], height = +head[2], start = buf.length - width * height * 3;
    const matches = (col, row) => {
      if (col < 0 || row < 0 || col >= width || row >= height) return false;
      const at = start + (row * width + col) * 3;
      const [r, g, b] = [buf[at], buf[at + 1], buf[at + 2]];
      return r >= r0 && r <= r1 && g >= g0 && g <= g1 && b >= b0 && b <= b1;
    };
    let left = Infinity, right = -1, top = Infinity, bottom = -1;
    for (let row = y; row < y + h; row++) for (let col = x; col < x + w; col++) {
      if (![[0, 0], [-3, -3], [3, -3], [-3, 3], [3, 3]].every(([dx, dy]) => matches(col + dx, row + dy))) continue;
      left = Math.min(left, col); right = Math.max(right, col);
      top = Math.min(top, row); bottom = Math.max(bottom, row);
    }
    if (right >= 0) console.log(Math.round((left + right) / 2), Math.round((top + bottom) / 2));
  ' "$@" "$work/shot.ppm"
}

# Polls until the check holds for a fresh capture; false when it never does within the time.
await_capture() { # seconds check...
  local deadline=$((SECONDS + $1))
  shift
  until capture && "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# The sign-in form (its "Continue" button in the primary purple), then the
# demo learner typed in as a user would: the e-mail field is the page's first
# stop, the name its second.
sign_in_demo() { # capture of the form
  form_shown() { awk -v p="$(share 0 0 1280 800 6b4fbb)" 'BEGIN { exit !(p > 0.01) }'; }
  await_capture 60 form_shown || fail "the sign-in form did not show"
  [ -z "${1:-}" ] || convert "$work/shot.ppm" "$1"
  xdotool windowactivate --sync "$window"
  xdotool key Tab
  xdotool type --delay 40 'demo@brambleworth.test'
  xdotool key Tab
  xdotool type --delay 40 'Demo Learner'
  xdotool key Return
}

# The header's bar across the top of the window.
header_bar_shown() { awk -v b="$(share 560 2 100 4 1f1a2e)" 'BEGIN { exit !(b > 0.9) }'; }

close_app() {
  wmctrl -c Brambleworth
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the window did not close"
  wait "$app" || fail "the executable exited with $?"
}
