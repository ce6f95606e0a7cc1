#!/usr/bin/env bash
# A checkout inside the real window: signs the demo learner in, takes the
# header's discount offer from the Hobby plan and checks that the checkout's
# provider address goes to the system's handler exactly once while the window
# stays on the application (outside addresses never replace it). The handler
# is a desktop entry of the check's own that records each address.
#   checkout_in_window.sh <brambleworth-standin> <repository> <folder for the captures> <wait-for-window-manager> <page-element>
set -euo pipefail
exe=$1 repo=$2 out=$3 wait_for_window_manager=$4 page_element=$5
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
await 60 signed_in || fail "the header did not show after signing in"

# The header's promotion button opens the offer; its "Apply Discount" leaves
# for the checkout, closing the dialog.
click "push button" "Click to upgrade!"
await_element 30 "push button" "Apply Discount"
capture
convert "$work/shot.ppm" "$out/checkout-window-offer.png"
click "push button" "Apply Discount"
offer_closed() { no_element dialog "Special Discount"; }
await 20 offer_closed || fail "the discount dialog stayed open after the click on Apply Discount"

handed_over() { [ -s "$opened" ]; }
await 20 handed_over || fail "the checkout address never reached the system's handler"
# The click's work ends with the page's one checkout call answered and the
# plans shown again, none of their buttons "Loading...": a second hand-over
# would need a second call.
checkout_calls() {
  curl -sf http://127.0.0.1:8787/__standin/requests | node -e '
    const log = JSON.parse(require("fs").readFileSync(0, "utf8"));
    const calls = log.filter((r) => r.method === "POST" && r.url === "/api/v1/billing/checkout");
    console.log(calls.length, calls.filter((r) => r.answeredAt).length);'
}
settled() { [ "$(checkout_calls)" = "1 1" ] && element "push button" Update && no_element "push button" "Loading..."; }
await 20 settled || fail "the page did not settle after one checkout call: $(checkout_calls) (calls, answered)"

# Still the application: its own window and title, its header drawn, and the pricing cards.
own_window || fail "the window is no longer the application's"
await_capture 20 header_bar_shown || fail "the window does not show the application's header"
convert "$work/shot.ppm" "$out/checkout-window.png"
for plan in Hobby Pro Team; do element heading "$plan" || fail "the pricing page shows no $plan plan"; done

close_app
# Every address the window handed over is recorded once its handlers have ended.
handlers_ended() { ! pgrep -f "$work/record-url" >/dev/null; }
await 10 handlers_ended || fail "the handler of the checkout address did not end"
echo "handed to the system: $(cat "$opened")"
[ "$(wc -l <"$opened")" -eq 1 ] || fail "the checkout address went to the handler $(wc -l <"$opened") times"
grep -Eq '^http://127\.0\.0\.1:8787/__standin/provider/checkout/cs_[a-z0-9_]+$' "$opened" || fail "not a checkout address: $(cat "$opened")"
echo "PASS: the checkout went to the system's handler once and the window stayed on the application"
