import toast from 'react-hot-toast';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { makeStore } from '../../app/store';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import {
  cancelSubscription,
  createCheckoutSession,
  getPlans,
  getSubscriptionStatus,
  openBillingPortal,
  updateSubscription,
} from './billingApi';
import type { Subscription } from './billingTypes';

const support = vi.hoisted(() => ({ events: [] as string[] }));
const provider = vi.hoisted(() => ({ leave: vi.fn() }));

vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));
vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));
vi.mock('../../foundation/support', () => ({ logSupportActivity: (name: string) => support.events.push(name) }));
vi.mock('./providerAddress', () => ({ leaveForProvider: provider.leave }));

const { server, seen } = setUpServiceMocks();

beforeEach(() => {
  support.events.length = 0;
});
afterEach(() => {
  vi.clearAllMocks();
});

const billingStore = () => makeStore();
const toasts = () => ({
  error: vi.mocked(toast.error).mock.calls.map(([text]) => text),
  success: vi.mocked(toast.success).mock.calls.map(([text]) => text),
});
const statusReads = () => seen.filter((r) => r.method === 'GET' && r.url === serviceUrl('billing/subscription')).length;

const PRO: Subscription = { id: 'sub-1', priceId: 'pro_m', status: 'active', userSeats: 1, plan: { id: 'p', name: 'Pro' } };
const TEAM: Subscription = { ...PRO, priceId: 'team_m', plan: { id: 't', name: 'Team' } };

function answerStatus(subscription: Subscription | undefined, usage: unknown = { summaries: 3 }) {
  server.use(
    http.get(serviceUrl('billing/subscription'), () =>
      HttpResponse.json({ success: true, data: subscription ? { subscription, usage } : { usage } }),
    ),
  );
}

describe('the status answer', () => {
  it('logs "subscription_created" for the first answer with a subscription, and not again', async () => {
    answerStatus(PRO);
    const store = billingStore();
    await store.dispatch(getSubscriptionStatus());
    await store.dispatch(getSubscriptionStatus());
    expect(support.events).toEqual(['subscription_created']);
    expect(store.getState().billing).toMatchObject({ subscription: PRO, usage: { summaries: 3 }, isLoading: false });
  });

  it('leaves the slice without a subscription and logs nothing when the answer has none', async () => {
    answerStatus(undefined);
    const store = billingStore();
    await store.dispatch(getSubscriptionStatus());
    expect(support.events).toEqual([]);
    expect(store.getState().billing.subscription).toBeNull();
  });

  it('keeps every data field on a failure and raises no toast', async () => {
    answerStatus(PRO);
    const store = billingStore();
    await store.dispatch(getSubscriptionStatus());
    server.use(http.get(serviceUrl('billing/subscription'), () => new HttpResponse(null, { status: 500 })));
    await store.dispatch(getSubscriptionStatus());
    expect(store.getState().billing).toMatchObject({
      subscription: PRO,
      isLoading: false,
      error: 'Request failed with status code 500',
    });
    expect(toasts()).toEqual({ error: [], success: [] });
  });
});

describe('the slice', () => {
  it('records the fixed text when a rejection carries no message, and clears it on the next start', () => {
    const store = billingStore();
    store.dispatch(getPlans.rejected(new Error(''), 'r'));
    expect(store.getState().billing.error).toBe('Failed to fetch available plans');
    store.dispatch(cancelSubscription.rejected(new Error(''), 'r'));
    expect(store.getState().billing.error).toBe('Failed to cancel subscription');
    store.dispatch(updateSubscription.pending('r', {}));
    expect(store.getState().billing).toMatchObject({ error: null, isLoading: true });
  });

  it('keeps one loading flag for all calls but the plans: the first to finish clears it', async () => {
    let answerTheRest!: () => void;
    const later = new Promise<void>((resolve) => (answerTheRest = resolve));
    server.use(
      http.get(serviceUrl('billing/subscription'), () => HttpResponse.json({ success: true, data: {} })),
      http.post(serviceUrl('billing/checkout'), async () => {
        await later;
        return HttpResponse.json({ success: true, data: { url: 'https://pay.test/cs_1' } });
      }),
      http.get(serviceUrl('billing/plans'), async () => {
        await later;
        return HttpResponse.json({ success: true, data: [{ id: 'h', name: 'Hobby' }] });
      }),
    );
    const store = billingStore();
    const checkout = store.dispatch(createCheckoutSession({ priceId: 'pro_y' }));
    const plans = store.dispatch(getPlans());
    expect(store.getState().billing).toMatchObject({ isLoading: true, isPlansLoading: true });
    await store.dispatch(getSubscriptionStatus());
    expect(store.getState().billing).toMatchObject({ isLoading: false, isPlansLoading: true });
    answerTheRest();
    await Promise.all([checkout, plans]);
    expect(store.getState().billing).toMatchObject({
      checkoutSession: { url: 'https://pay.test/cs_1' },
      availablePlans: [{ id: 'h', name: 'Hobby' }],
      isPlansLoading: false,
    });
  });
});

describe('checkout', () => {
  it.each([
    ['the service\'s error text first', { error: 'Card declined', message: 'Bad request' }, 'Card declined'],
    ['then its message', { message: 'Price is not on sale' }, 'Price is not on sale'],
    ['then the transport\'s message', {}, 'Request failed with status code 400'],
  ])('shows %s', async (_label, body, text) => {
    server.use(http.post(serviceUrl('billing/checkout'), () => HttpResponse.json(body, { status: 400 })));
    const store = billingStore();
    const action = await store.dispatch(createCheckoutSession({ priceId: 'pro_y' }));
    expect(action.type).toBe('billing/createCheckoutSession/rejected');
    expect(toasts().error).toEqual([text]);
    expect(store.getState().billing).toMatchObject({ checkoutSession: null, error: 'Request failed with status code 400' });
  });

  it('shows the network failure\'s own message', async () => {
    server.use(http.post(serviceUrl('billing/checkout'), () => HttpResponse.error()));
    await billingStore().dispatch(createCheckoutSession({ priceId: 'pro_y' }));
    expect(toasts().error).toEqual(['Network Error']);
  });
});

type BillingStore = ReturnType<typeof billingStore>;

describe.each([
  ['cancel', (store: BillingStore) => store.dispatch(cancelSubscription()), 'billing/cancel'],
  [
    'update',
    (store: BillingStore) =>
      store.dispatch(
        updateSubscription({ basePriceId: 'pro_m', additionalPriceId: null, additionalUserCount: null, updateMode: 'UPDATE_BASE_PLAN' }),
      ),
    'billing/update',
  ],
] as const)('a %s', (_label, thunk, path) => {
  it('answered with an error shows that one toast, then reads the status again', async () => {
    answerStatus(TEAM);
    server.use(http.post(serviceUrl(path), () => HttpResponse.json({ message: 'nope' }, { status: 400 })));
    const store = billingStore();
    const action = await thunk(store);
    expect(action.type).toMatch(/\/rejected$/);
    expect(toasts()).toEqual({ error: ['nope'], success: [] });
    await vi.waitFor(() => expect(store.getState().billing.subscription).toEqual(TEAM));
    expect(statusReads()).toBe(1);
  });

  it('that succeeds stands as the subscription until the status read replaces it, with one success toast', async () => {
    const reply = { ...TEAM, status: 'cancel_at_period_end' };
    let answerStatusRead!: () => void;
    const statusRead = new Promise<void>((resolve) => (answerStatusRead = resolve));
    server.use(
      http.post(serviceUrl(path), () => HttpResponse.json(reply)),
      http.get(serviceUrl('billing/subscription'), async () => {
        await statusRead;
        return HttpResponse.json({ success: true, data: { subscription: PRO } });
      }),
    );
    const store = billingStore();
    await thunk(store);
    expect(store.getState().billing.subscription).toEqual(reply);
    expect(toasts()).toEqual({ error: [], success: ['Subscription updated successfully'] });
    answerStatusRead();
    await vi.waitFor(() => expect(store.getState().billing.subscription).toEqual(PRO));
    expect(statusReads()).toBe(1);
  });
});

describe('the billing portal', () => {
  it('hands the returned address to the provider step, with its failure text', async () => {
    server.use(
      http.post(serviceUrl('billing/billingPortalSession'), () =>
        HttpResponse.json({ success: true, data: 'https://billing.test/p/1' }),
      ),
    );
    await openBillingPortal();
    expect(provider.leave).toHaveBeenCalledWith('https://billing.test/p/1', 'Failed to manage subscription');
    expect(seen.at(-1)?.body).toBe('');
  });

  it('shows "Failed to manage subscription" when the request fails', async () => {
    server.use(http.post(serviceUrl('billing/billingPortalSession'), () => new HttpResponse(null, { status: 500 })));
    await openBillingPortal();
    expect(provider.leave).not.toHaveBeenCalled();
    expect(toasts().error).toEqual(['Failed to manage subscription']);
  });
});
