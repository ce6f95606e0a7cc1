#!/usr/bin/env bash
# A checkout inside the real window: signs the demo learner in, takes the
# header's discount offer from the Hobby plan and checks that the checkout's
# provider address goes to the system's handler exactly once while the window
# stays on the application (outside addresses never replace it). The handler
# is a desktop entry of the check's own that records each address.
#   checkout_in_window.sh <brambleworth-standin> <repository> <folder for the captures> <wait-for-window-manager>
set -euo pipefail
exe=$1 repo=$2 out=$3 wait_for_window_manager=$4
mkdir -p "$out"
work=$(mktemp -d)
source "$(dirname "$0")/window_session.sh"
failure_capture="$out/checkout-window-failed.png"
trap finish_session EXIT

opened="$work/opened.txt"
mkdir -p "$work/data/applications" "$work/config"
cat >"$work/record-url" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >> '$opened'
SCRIPT
chmod +x "$work/record-url"
cat >"$work/data/applications/record-url.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Record URL
Exec=$work/record-url %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
ENTRY
printf '[Default Applications]\nx-scheme-handler/http=record-url.desktop\nx-scheme-handler/https=record-url.desktop\n' \
  >"$work/config/mimeapps.list"

start_desktop "$wait_for_window_manager"
start_standin "$repo"
start_app "$exe" XDG_CONFIG_HOME="$work/config"
sign_in_demo

await_capture 60 header_bar_shown || fail "the header did not show after signing in"

# The header's promotion button, filled with the purple gradient, right of the navigation.
promo_found() { promo=$(find_colour 700 8 340 48 95 150 70 120 175 250); [ -n "$promo" ]; }
await_capture 30 promo_found || fail "no promotion button in the header"
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $promo click 1

# The offer's "Apply Discount", the dialog's one filled purple button.
apply_found() {
  awk -v g="$(share 340 180 600 200 ffd700)" 'BEGIN { exit !(g > 0.005) }' &&
    apply=$(find_colour 340 300 600 400 100 115 70 90 180 195) && [ -n "$apply" ]
}
await_capture 30 apply_found || fail "the discount dialog did not open"
convert "$work/shot.ppm" "$out/checkout-window-offer.png"
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $apply click 1

for _ in $(seq 100); do [ -s "$opened" ] && break; sleep 0.2; done
[ -s "$opened" ] || fail "the checkout address never reached the system's handler"
# Time for a second hand-over, which must not come.
sleep 3
capture
convert "$work/shot.ppm" "$out/checkout-window.png"
echo "handed to the system: $(cat "$opened")"
[ "$(wc -l <"$opened")" -eq 1 ] || fail "the checkout address went to the handler $(wc -l <"$opened") times"
grep -Eq '^http://127\.0\.0\.1:8787/__standin/provider/checkout/cs_[a-z0-9_]+$' "$opened" || fail "not a checkout address: $(cat "$opened")"

# Still the application: its title, its header, and the pricing cards (the first in light cyan).
[ "$(wmctrl -l | awk '$NF == "Brambleworth"' | wc -l)" -eq 1 ] || fail "the window is no longer the application's"
header_bar_shown || fail "the window left the application"
[ -n "$(find_colour 0 200 1280 560 200 240 240 255 245 255)" ] || fail "the pricing cards are not shown"

close_app
echo "PASS: the checkout went to the system's handler once and the window stayed on the application"
