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

# The header's space search: the search typed in, the space's suggestion,
# then the resource card's "Deep Dive"; the preview shows on the left,
# 400 px wide, and is widened with its "Expand panel" button, which shows
# its "Screenshot" button. The pointer leaves the page after each click,
# so that no tooltip covers what the captures look at.
open_wide_preview() { # search text, space title, check that the preview shows its page
  local search=$1 title=$2 shown=$3
  type_into "combo box" "Search or create space" "$search"
  click "list item" "$title"
  click "push button" "Deep Dive"
  park_pointer
  await_capture 30 "$shown" narrow || fail "the preview of '$title' did not show"
  click "push button" "Expand panel"
  park_pointer
  await_element 30 "push button" Screenshot
  await_capture 10 "$shown" wide || fail "the preview of '$title' did not widen"
}
quadrants_shown() { # narrow or wide: the green quadrant's left edge at 200 or about 384 px
  local x
  [ "$1" = narrow ] && x=210 || x=400
  awk -v r="$(share 20 200 150 150 e62828)" -v g="$(share "$x" 200 150 150 28c83c)" 'BEGIN { exit !(r > 0.9 && g > 0.9) }'
}
take_snapshot() {
  click "push button" Screenshot
  park_pointer
}
