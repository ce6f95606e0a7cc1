# shellcheck shell=bash
# Steps of the real-window checks that take snapshots of the workspace's
# preview, sourced after window_session.sh: the stand-in's session and
# spaces of one page each, the header's search to that page's preview
# widened, its "Screenshot", and the "Screenshot Preview" dialog's "Save".
# The places are those of a 1280 × 800 window.

S=http://127.0.0.1:8787

json() { node -e "const v = JSON.parse(require('fs').readFileSync(0, 'utf8')); console.log($1)"; }
service() { # method path [body]
  curl -sf -X "$1" -H "Authorization: Bearer $token" -H 'Content-Type: application/json' ${3:+-d "$3"} "$S/api/v1/$2"
}

# The demo learner's session at the stand-in, for `service`; sets `token`.
standin_session() {
  token=$(curl -sf -X POST -H 'Content-Type: application/json' -d '{"email":"demo@brambleworth.test"}' "$S/__standin/session" | json v.sessionToken)
}

# A space of the demo learner's holding one page, whose analysis runs open
# their stream and stay at their first step, so no progress moves the
# workspace and no failed run shows an error of its own; prints the
# space's id.
space_with_page() { # title, page title, page address
  local space resource
  space=$(service POST spaces "{\"userId\":\"user-demo\",\"title\":\"$1\",\"description\":\"\",\"resources\":[]}" | json v.id)
  resource=$(service PUT "spaces/$space" "{\"resources\":[{\"title\":\"$2\",\"url\":\"$3\"}]}" | json 'v.resources[0].id')
  curl -sf -X POST -H 'Content-Type: application/json' \
    -d "[{\"resourceId\":\"$resource\",\"steps\":[{\"held\":true}],\"end\":\"hold\",\"everyRun\":true}]" "$S/__standin/analysis-runs" >/dev/null
  echo "$space"
}

# The stand-in's uploads, each JPEG decoded for its size: a second or more
# for each 3840-wide picture, on the stand-in's one thread.
uploads() { curl -sf "$S/__standin/uploads"; }

# The header's space search: the space's name, its first suggestion, then
# the resource card's "Deep Dive" (its one filled purple button); the
# preview shows on the left, 400 px wide, and is widened with its
# "Expand panel" button (the preview header's right end), which shows its
# "Screenshot" button. The pointer leaves for the side, where its tooltips
# cover nothing.
open_wide_preview() { # search text, check that the preview shows its page
  local search=$1 shown=$2
  xdotool mousemove --window "$window" 230 31 click 1
  xdotool type --delay 40 "$search"
  sleep 1
  xdotool key Down Return
  deep_found() { deep=$(find_colour 264 195 500 350 95 120 70 90 175 200) && [ -n "$deep" ]; }
  await_capture 30 deep_found || fail "the space '$search' did not open"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $deep click 1
  await_capture 30 "$shown" narrow || fail "the preview of '$search' did not show"
  xdotool mousemove --window "$window" 374 151 click 1 mousemove --window "$window" 1270 760
  await_capture 10 "$shown" wide || fail "the preview of '$search' did not widen"
}
quadrants_shown() { # narrow or wide: the green quadrant's left edge at 200 or about 384 px
  local x
  [ "$1" = narrow ] && x=210 || x=400
  awk -v r="$(share 20 200 150 150 e62828)" -v g="$(share "$x" 200 150 150 28c83c)" 'BEGIN { exit !(r > 0.9 && g > 0.9) }'
}
take_snapshot() {
  xdotool mousemove --window "$window" 660 151 click 1 mousemove --window "$window" 1270 760
}
# The dialog's "Save", its one filled purple button, at its bottom right; sets `save`.
save_found() { save=$(find_colour 900 650 378 125 95 120 70 90 175 200) && [ -n "$save" ]; }
