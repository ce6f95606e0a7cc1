#!/usr/bin/env bash
# The app header inside the real window: starts the stand-in service, openbox
# and the stand-in build of the executable on the X display it is given (run
# it under xvfb-run and dbus-run-session in a network namespace of its own),
# signs in through the page inside WebKitGTK with the keyboard as a user
# would, then captures the window and looks for the header's colours where
# the header's elements are; last it sends a bug report from the window and
# looks for it at the stand-in.
#   header_in_window.sh <brambleworth-standin> <repository> <folder for the captures> <wait-for-window-manager> <page-element>
set -euo pipefail
exe=$1 repo=$2 out=$3 wait_for_window_manager=$4 page_element=$5
mkdir -p "$out"
work=$(mktemp -d)
source "$(dirname "$0")/window_session.sh"
failure_capture="$out/header-window-failed.png"
trap finish_session EXIT

start_desktop "$wait_for_window_manager"
start_standin "$repo"
start_app "$exe"
sign_in_demo "$out/header-window-signin.png"

# Signed in, the home page shows the header with its active "Learning" entry
# in mint green. The home page's agents drift over everything, with a little
# mint of their own, so the header is looked at on the spaces page: its bar's
# colour across the top, the active "Spaces" entry in mint green, the
# avatar's purple in the account button, and nothing of the header's mint
# below its 64 px row.
await 60 signed_in || fail "the signed-in header did not show"
click "push button" Spaces
await_element 30 heading "BY FOCUS"
element_region "push button" Spaces || fail "the header has no Spaces entry"
spaces=$region
element_region "combo box" "Account settings" || fail "the header has no account button"
account=$region
header_shown() {
  # shellcheck disable=SC2086
  bar=$(share 560 2 100 4 1f1a2e) mint=$(share $spaces 06e19e) mint_below=$(share 0 80 1280 600 06e19e) avatar=$(share $account 6b4fbb)
  awk -v b="$bar" -v m="$mint" -v mb="$mint_below" -v a="$avatar" \
    'BEGIN { exit !(b > 0.9 && m > 0.01 && mb == 0 && a > 0.2) }'
}
await_capture 60 header_shown || true
convert "$work/shot.ppm" "$out/header-window.png"
echo "bar $bar, mint in the Spaces entry $mint, mint below $mint_below, avatar purple in the account button $avatar"
header_shown || fail "the header is not where it must be"

# A bug report from inside the window reaches the stand-in service:
# Control+B, the description typed into the dialog's field once it holds
# the keyboard, then Submit.
sent "key ctrl+b"
xdotool key ctrl+b
await_element 30 dialog "Report a Bug"
await_focus 15 entry "Describe the bug..."
sent "keys into the bug report"
xdotool type --delay 40 'Reported from the real window'
await 15 text_is entry "Describe the bug..." 'Reported from the real window' ||
  fail "the description reads '$(text_of entry "Describe the bug...")'"
click "push button" Submit
reports=
report_received() {
  reports=$(curl -s http://127.0.0.1:8787/__standin/bug-reports)
  grep -q 'Reported from the real window' <<<"$reports"
}
await 20 report_received || fail "the bug report did not reach the stand-in: $reports"
grep -q '"userEmail":"demo@brambleworth.test"' <<<"$reports" || fail "the bug report is not the demo learner's: $reports"
report_dialog_closed() { no_element dialog "Report a Bug"; }
await 20 report_dialog_closed || fail "the bug report dialog stayed open after the report was sent"
import -window "$window" "$out/bug-report-window.png"

close_app
echo "PASS: the header shows in the real window, and a bug report from it reaches the stand-in"
