import type { CheckoutRecord } from './book';
import { planOfPrice, type SubscriptionRecord } from './plans';

// The stand-in payment provider's own pages: the checkout and billing portal
// the service's addresses lead to, and the product demo's player. They are
// plain pages of the stand-in, not part of the application.

const escapeHtml = (text: string) =>
  text.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c] ?? c);

function page(title: string, body: string): string {
  return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>${escapeHtml(title)}</title>
<style>
  body { font-family: system-ui, sans-serif; background: #f6f5fb; color: #1a1625; display: grid; place-items: center; min-height: 100vh; margin: 0; }
  main { background: #fff; border-radius: 12px; padding: 32px 40px; box-shadow: 0 8px 24px rgba(0,0,0,.12); max-width: 480px; }
  h1 { margin-top: 0; font-size: 22px; }
  dt { font-weight: 600; margin-top: 8px; }
  button { margin-top: 20px; padding: 10px 18px; border: 0; border-radius: 8px; background: #6b4fbb; color: #fff; font-size: 16px; cursor: pointer; }
  .provider-note { color: #666; font-size: 13px; }
</style>
</head>
<body><main>${body}</main></body>
</html>`;
}

function backLink(checkout: CheckoutRecord): string {
  if (!checkout.returnOrigin) return '';
  return `<p><a href="${escapeHtml(`${checkout.returnOrigin}/upgrade`)}">Return to Brambleworth</a></p>`;
}

export function checkoutPage(checkout: CheckoutRecord): string {
  const bought = planOfPrice(checkout.priceId);
  const name = bought ? `${bought.plan.name} (${bought.cycle})` : checkout.priceId;
  if (checkout.paid) {
    return page('Payment complete', `<h1>Payment complete</h1><p>You are now on ${escapeHtml(name)}.</p>${backLink(checkout)}`);
  }
  const code = checkout.promoCode ? `<dt>Promotion code</dt><dd>${escapeHtml(checkout.promoCode)}</dd>` : '';
  return page(
    'Stand-in checkout',
    `<h1>Stand-in checkout</h1>
<dl><dt>Plan</dt><dd>${escapeHtml(name)}</dd><dt>Extra seats</dt><dd>${checkout.additionalUserCount}</dd>${code}</dl>
<form method="post" action="/__standin/provider/checkout/${encodeURIComponent(checkout.id)}/pay"><button type="submit">Pay</button></form>
<p class="provider-note">The local stand-in of the payment provider: no money changes hands.</p>`,
  );
}

export function portalPage(subscription: SubscriptionRecord | null): string {
  const plan = subscription ? `${subscription.plan.name}, ${subscription.status}, ${subscription.userSeats} seats` : 'none';
  return page(
    'Stand-in billing portal',
    `<h1>Stand-in billing portal</h1><p>Subscription: ${escapeHtml(plan)}</p><p class="provider-note">The local stand-in of the payment provider's portal.</p>`,
  );
}

export function demoPage(): string {
  return `<!doctype html>
<html lang="en">
<head><meta charset="utf-8"><title>Product tour</title>
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #000; color: #fff; font-family: system-ui, sans-serif; text-align: center; }
  .play { font-size: 64px; opacity: .8; }
</style></head>
<body><main><div class="play" aria-hidden="true">▶</div><h1>Product tour</h1><p>The stand-in of the product demo video.</p></main></body>
</html>`;
}
