// @vitest-environment node
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { startStandin, type Standin } from '../../standin/server';

// The billing calls through the real client and axios to the stand-in
// service, which logs each raw request and keeps the account's subscription.

const session = vi.hoisted(() => ({ token: '', origin: '' }));
vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: async () => session.token }));
// The real settings, with the service at this file's stand-in: the store this
// file builds brings in screens' modules that read other settings as they load.
vi.mock('../../foundation/config/settings', async (importOriginal) => {
  const real = await importOriginal<typeof import('../../foundation/config')>();
  return {
    ...real,
    buildMode: 'standin',
    get settings() {
      return { ...real.settings, apiOrigin: session.origin };
    },
  };
});
vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));

let standin: Standin;
let api: typeof import('./billingApi');
let makeStore: typeof import('../../app/store').makeStore;

beforeAll(async () => {
  standin = await startStandin({ port: 0, progressStepMs: 1 });
  session.origin = standin.origin;
  api = await import('./billingApi');
  ({ makeStore } = await import('../../app/store'));
});
afterAll(() => standin.close());
beforeEach(() => {
  standin.state.reset();
  session.token = standin.state.accounts.sessionFor('demo@brambleworth.test');
});

function billingRequests() {
  return standin.state.log
    .filter((r) => r.url.startsWith('/api/v1/billing/'))
    .map((r) => ({ method: r.method, url: r.url, body: r.body === '' ? undefined : JSON.parse(r.body) }));
}

describe('the billing requests', () => {
  it.each([
    ['a checkout without a code', () => api.createCheckoutSession({ priceId: 'price_pro_yearly' }), { priceId: 'price_pro_yearly', additionalUserCount: 0 }],
    [
      'a checkout with an empty code',
      () => api.createCheckoutSession({ priceId: 'price_pro_monthly', promoCode: '', additionalUserCount: 2 }),
      { priceId: 'price_pro_monthly', promoCode: '', additionalUserCount: 2 },
    ],
  ])('%s', async (_label, thunk, body) => {
    const action = await makeStore().dispatch(thunk());
    expect(action.type).toBe('billing/createCheckoutSession/fulfilled');
    expect(billingRequests()).toEqual([{ method: 'POST', url: '/api/v1/billing/checkout', body }]);
    expect((action.payload as { url: string }).url).toMatch(new RegExp(`^${standin.origin}/__standin/provider/checkout/`));
  });

  it('a cancel at the end of the period, then the status read', async () => {
    standin.state.db.billing.switchTo('user-demo', 'pro-monthly');
    const store = makeStore();
    await store.dispatch(api.cancelSubscription());
    await vi.waitFor(() => expect(billingRequests()).toHaveLength(2));
    expect(store.getState().billing.subscription?.status).toBe('cancel_at_period_end');
    expect(billingRequests()).toEqual([
      { method: 'POST', url: '/api/v1/billing/cancel', body: { cancelAtPeriodEnd: true } },
      { method: 'GET', url: '/api/v1/billing/subscription', body: undefined },
    ]);
  });

  it('a plan change with its absent members as null', async () => {
    standin.state.db.billing.switchTo('user-demo', 'team-yearly');
    const store = makeStore();
    await store.dispatch(api.updateSubscription({ basePriceId: 'price_pro_monthly', updateMode: 'UPDATE_BASE_PLAN' }));
    await vi.waitFor(() => expect(billingRequests()).toHaveLength(2));
    expect(billingRequests()[0]).toEqual({
      method: 'POST',
      url: '/api/v1/billing/update',
      body: { basePriceId: 'price_pro_monthly', additionalPriceId: null, additionalUserCount: null, updateMode: 'UPDATE_BASE_PLAN' },
    });
    await vi.waitFor(() => expect(store.getState().billing.subscription?.plan?.name).toBe('Pro'));
  });

  it('the payments, ten from the first', async () => {
    await makeStore().dispatch(api.getPaymentHistory());
    expect(billingRequests()).toEqual([{ method: 'GET', url: '/api/v1/billing/payments?limit=10&offset=0', body: undefined }]);
  });

  it('the portal visit, with no body', async () => {
    await api.openBillingPortal().catch(() => undefined);
    expect(billingRequests()).toEqual([{ method: 'POST', url: '/api/v1/billing/billingPortalSession', body: undefined }]);
  });
});
