import { ok, ServiceError, type Answer } from '../../http';
import { bodyFields, textField } from '../../guards';
import { API, type Route, type RouteContext } from '../../router';
import { signedInProfile } from '../users/access';
import { userByEmail } from '../users/tables';
import { isSubscriptionPreset, SAMPLE_PLANS, SUBSCRIPTION_PRESETS } from './plans';
import { checkoutPage, demoPage, portalPage } from './providerPages';

const PROVIDER = '/__standin/provider';
const SAMPLE_USAGE = { summariesThisMonth: 4, premiumRequestsThisMonth: 12 };

/** The service answers billing calls in its envelope, and says what went wrong in `message`. */
function billingRoute(method: string, path: string, handle: (ctx: RouteContext, userId: string) => Answer): Route {
  return {
    method,
    pattern: `${API}/billing/${path}`,
    access: 'signed-in',
    handle(ctx) {
      try {
        return handle(ctx, signedInProfile(ctx).id);
      } catch (error) {
        if (!(error instanceof ServiceError)) throw error;
        return { status: error.status, body: { success: false, message: error.message } };
      }
    },
  };
}

const envelope = (data: unknown) => ok({ success: true, data });
const html = (content: string): Answer => ({ status: 200, text: { contentType: 'text/html; charset=utf-8', content } });

/** The stand-in's own origin as the page reached it, for the provider addresses it hands out. */
function standinOrigin(ctx: RouteContext): string {
  return `http://${ctx.req.headers.host ?? '127.0.0.1'}`;
}

/** The page's origin that asked for a checkout, for the provider page's way back. */
function pageOrigin(ctx: RouteContext): string | undefined {
  const origin = ctx.req.headers.origin;
  if (!origin) return undefined;
  try {
    const url = new URL(origin);
    return url.protocol === 'http:' || url.protocol === 'https:' ? url.origin : undefined;
  } catch {
    return undefined;
  }
}

function wholeNumber(query: URLSearchParams, name: string, fallback: number): number {
  const value = Number(query.get(name) ?? fallback);
  if (!Number.isInteger(value) || value < 0) throw new ServiceError(400, `${name} must be a whole number of at least 0`);
  return value;
}

export const billingRoutes: Route[] = [
  billingRoute('GET', 'plans', () => envelope(SAMPLE_PLANS)),
  billingRoute('GET', 'subscription', (ctx, userId) => {
    const subscription = ctx.db.billing.subscriptionOf(userId);
    return envelope(subscription ? { subscription, usage: SAMPLE_USAGE } : { usage: SAMPLE_USAGE });
  }),
  billingRoute('POST', 'checkout', (ctx, userId) => {
    const fields = bodyFields(ctx);
    const checkout = ctx.db.billing.startCheckout(
      userId,
      { priceId: fields.priceId, promoCode: fields.promoCode, additionalUserCount: fields.additionalUserCount },
      pageOrigin(ctx),
    );
    return envelope({ url: `${standinOrigin(ctx)}${PROVIDER}/checkout/${checkout.id}` });
  }),
  billingRoute('POST', 'cancel', (ctx, userId) => ok(ctx.db.billing.cancel(userId, bodyFields(ctx).cancelAtPeriodEnd))),
  billingRoute('POST', 'update', (ctx, userId) => ok(ctx.db.billing.update(userId, bodyFields(ctx)))),
  billingRoute('GET', 'payments', (ctx, userId) => {
    const limit = wholeNumber(ctx.query, 'limit', 10);
    const offset = wholeNumber(ctx.query, 'offset', 0);
    return envelope(ctx.db.billing.paymentsOf(userId).slice(offset, offset + limit));
  }),
  billingRoute('POST', 'billingPortalSession', (ctx, userId) =>
    envelope(`${standinOrigin(ctx)}${PROVIDER}/portal/${ctx.db.billing.openPortal(userId)}`),
  ),
  {
    method: 'GET',
    pattern: `${PROVIDER}/checkout/:id`,
    access: 'open',
    handle(ctx) {
      const checkout = ctx.db.billing.checkouts.get(ctx.params.id);
      if (!checkout) throw new ServiceError(404, 'No such checkout');
      return html(checkoutPage(checkout));
    },
  },
  {
    method: 'POST',
    pattern: `${PROVIDER}/checkout/:id/pay`,
    access: 'open',
    handle: (ctx) => html(checkoutPage(ctx.db.billing.payCheckout(ctx.params.id))),
  },
  {
    method: 'GET',
    pattern: `${PROVIDER}/portal/:id`,
    access: 'open',
    handle(ctx) {
      const userId = ctx.db.billing.portalVisits.get(ctx.params.id);
      if (!userId) throw new ServiceError(404, 'No such portal visit');
      return html(portalPage(ctx.db.billing.subscriptionOf(userId)));
    },
  },
  { method: 'GET', pattern: '/__standin/demo', access: 'open', handle: () => html(demoPage()) },
  {
    // Switches an account's subscription: {email, preset}, preset one of SUBSCRIPTION_PRESETS.
    method: 'POST',
    pattern: '/__standin/billing/subscription',
    access: 'open',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const profile = userByEmail(ctx.db, textField(fields, 'email'));
      if (!profile) throw new ServiceError(404, 'No profile with that e-mail address');
      if (!isSubscriptionPreset(fields.preset)) {
        throw new ServiceError(400, `The preset must be one of ${SUBSCRIPTION_PRESETS.join(', ')}`);
      }
      return ok({ subscription: ctx.db.billing.switchTo(profile.id, fields.preset) });
    },
  },
];
