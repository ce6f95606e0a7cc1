import { screen, waitFor, within } from '@testing-library/react';
import { StrictMode } from 'react';
import toast from 'react-hot-toast';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import type { Plan, Subscription } from '../billing/billingTypes';
import { renderWithProviders } from '../../test/renderWithProviders';
import { UpgradePage } from './UpgradePage';

const support = vi.hoisted(() => ({ events: [] as string[] }));
const opener = vi.hoisted(() => ({ open: vi.fn(() => Promise.resolve()) }));
const provider = vi.hoisted(() => ({ leave: vi.fn() }));
vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));
vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));
vi.mock('../../foundation/support', () => ({ logSupportActivity: (name: string) => support.events.push(name) }));
vi.mock('../../foundation/opener', () => ({ openExternalUrl: opener.open }));
vi.mock('../billing/providerAddress', () => ({ leaveForProvider: provider.leave }));

const { server, seen } = setUpServiceMocks();

const price = (amount: number, priceId: string) => ({ amount, priceId });
const HOBBY: Plan = { id: 'h', name: 'Hobby', userLimit: 1, monthly_price: price(0, 'hobby_m'), yearly_price: price(0, 'hobby_y') };
const PRO: Plan = {
  id: 'p',
  name: 'Pro',
  popular: true,
  userLimit: 1,
  features: ['Exports'],
  monthly_price: price(20, 'pro_m'),
  yearly_price: price(200, 'pro_y'),
};
const TEAM: Plan = {
  id: 't',
  name: 'Team',
  description: 'For teams',
  userLimit: 3,
  pricePerUser: { monthly: 19.99, yearly: 199.9 },
  monthly_price: { amount: 60, priceId: 'team_m', additionalMemberPriceId: 'seat_m' },
  yearly_price: { amount: 600, priceId: 'team_y', additionalMemberPriceId: 'seat_y' },
};
const on = (plan: Plan, priceId: string, status = 'active'): Subscription => ({ id: 's', plan, priceId, status, userSeats: plan.userLimit });

let subscription: Subscription | undefined;

beforeEach(() => {
  subscription = on(HOBBY, 'hobby_m');
  server.use(
    http.get(serviceUrl('billing/plans'), () => HttpResponse.json({ success: true, data: [HOBBY, PRO, TEAM] })),
    http.get(serviceUrl('billing/subscription'), () => HttpResponse.json({ success: true, data: { subscription } })),
    http.post(serviceUrl('billing/checkout'), () => HttpResponse.json({ success: true, data: { url: 'https://pay.test/cs' } })),
    http.post(serviceUrl('billing/cancel'), () => HttpResponse.json(subscription)),
    http.post(serviceUrl('billing/update'), () => HttpResponse.json(subscription)),
  );
});
afterEach(() => {
  vi.clearAllMocks();
  support.events.length = 0;
});

const card = (name: string) => screen.getByRole('article', { name });
const cardButton = (name: string) => within(card(name)).getByRole('button');
const requests = (method: string, path: string) =>
  seen.filter((r) => r.method === method && r.url.startsWith(serviceUrl(path))).map((r) => (r.body ? JSON.parse(r.body) : undefined));

async function openPage(route = '/upgrade') {
  const rendered = renderWithProviders(
    <StrictMode>
      <UpgradePage />
    </StrictMode>,
    { route },
  );
  await screen.findByRole('article', { name: 'Team' });
  await waitFor(() => expect(rendered.store.getState().billing.subscription).toEqual(subscription ?? null));
  // The first status answer of a page logs "subscription_created"; the tests look at what follows.
  support.events.length = 0;
  return rendered;
}

describe('the page', () => {
  it('asks for the plans and the status once each, and shows the six questions', async () => {
    await openPage();
    expect(requests('GET', 'billing/plans')).toHaveLength(1);
    expect(requests('GET', 'billing/subscription')).toHaveLength(1);
    expect(screen.getByRole('heading', { name: 'Frequently Asked Questions' })).toBeInTheDocument();
    expect(document.querySelectorAll('.faq-container-card')).toHaveLength(6);
    expect(within(card('Team')).getByText('For teams, $19.99 per user per month')).toBeInTheDocument();
  });

  it('says the plans failed to load for any billing error', async () => {
    // Any later success clears the slice's error, so both of the page's calls fail here.
    server.use(
      http.get(serviceUrl('billing/subscription'), () => new HttpResponse(null, { status: 500 })),
      http.get(serviceUrl('billing/plans'), () => new HttpResponse(null, { status: 500 })),
    );
    renderWithProviders(<UpgradePage />, { route: '/upgrade' });
    expect(await screen.findByText('Failed to load pricing plans. Please try again.')).toBeInTheDocument();
  });

  it('shows "Loading pricing plans..." in place of the cards while they load', async () => {
    let answerPlans!: () => void;
    const answered = new Promise<void>((resolve) => (answerPlans = resolve));
    server.use(
      http.get(serviceUrl('billing/plans'), async () => {
        await answered;
        return HttpResponse.json({ success: true, data: [HOBBY] });
      }),
    );
    renderWithProviders(<UpgradePage />, { route: '/upgrade' });
    expect(await screen.findByText('Loading pricing plans...')).toBeInTheDocument();
    expect(document.querySelector('.pricing-card')).toBeNull();
    answerPlans();
    expect(await screen.findByRole('article', { name: 'Hobby' })).toBeInTheDocument();
    expect(screen.queryByText('Loading pricing plans...')).toBeNull();
  });

  it('opens "Contact Us" as a new mail through the link opener', async () => {
    const { user } = await openPage();
    await user.click(screen.getByRole('link', { name: 'Contact Us' }));
    expect(opener.open).toHaveBeenCalledWith('mailto:support@brambleworth.app');
  });
});

describe('the cards', () => {
  it('mark the current plan for its cycle, disabled and secondary, and the others as updates', async () => {
    subscription = on(PRO, 'pro_m');
    const { user } = await openPage();
    expect(cardButton('Pro')).toHaveTextContent('Current');
    expect(cardButton('Pro')).toBeDisabled();
    expect(cardButton('Pro')).toHaveClass('pricing-card-button--secondary');
    expect(cardButton('Hobby')).toHaveTextContent('Update');
    expect(cardButton('Hobby')).toHaveClass('pricing-card-button--primary');
    expect(card('Pro')).toHaveClass('popular');

    await user.click(screen.getByRole('button', { name: /Yearly/ }));
    expect(cardButton('Pro')).toHaveTextContent('Update');
    await user.click(cardButton('Pro'));
    expect(toast.error).toHaveBeenCalledWith('You are already subscribed to this plan');
    expect(requests('POST', 'billing')).toEqual([]);
  });

  it('offer a cancelled plan as "Re-activate", which the rules answer as already subscribed', async () => {
    subscription = on(PRO, 'pro_m', 'cancel_at_period_end');
    const { user } = await openPage();
    expect(cardButton('Pro')).toHaveTextContent('Re-activate');
    expect(cardButton('Pro')).toBeEnabled();
    expect(cardButton('Pro')).toHaveClass('pricing-card-button--primary');
    await user.click(cardButton('Pro'));
    expect(toast.error).toHaveBeenCalledWith('You are already subscribed to this plan');
  });

  it('do nothing without a subscription record', async () => {
    subscription = undefined;
    const { user } = await openPage();
    await user.click(cardButton('Team'));
    expect(toast.error).not.toHaveBeenCalled();
    expect(requests('POST', 'billing')).toEqual([]);
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('plan changes', () => {
  it('check out Team from Hobby straight away, with no extra seats, showing "Loading..." meanwhile', async () => {
    let answerCheckout!: () => void;
    const answered = new Promise<void>((resolve) => (answerCheckout = resolve));
    server.use(
      http.post(serviceUrl('billing/checkout'), async () => {
        await answered;
        return HttpResponse.json({ success: true, data: { url: 'https://pay.test/cs' } });
      }),
    );
    const { user } = await openPage();
    await user.click(cardButton('Team'));
    expect(await within(card('Team')).findByRole('button', { name: 'Loading...' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Monthly' })).toBeDisabled();
    expect(support.events).toEqual(['checkout_initiated']);
    answerCheckout();
    await waitFor(() => expect(provider.leave).toHaveBeenCalledWith('https://pay.test/cs', 'Failed to create checkout session'));
    expect(requests('POST', 'billing/checkout')).toEqual([{ priceId: 'team_m', additionalUserCount: 0 }]);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('ask before moving from Team to Pro, and log the downgrade once it went through', async () => {
    subscription = on(TEAM, 'team_m');
    const { user } = await openPage();
    await user.click(cardButton('Pro'));
    const confirm = screen.getByRole('dialog', { name: 'Update Subscription' });
    expect(
      within(confirm).getByText(
        'Are you sure you want to update your subscription to the Pro plan? Changes will be applied immediately.',
      ),
    ).toBeInTheDocument();
    await user.click(within(confirm).getByRole('button', { name: 'Update Plan' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    await waitFor(() => expect(support.events).toEqual(['subscription_downgraded']));
    expect(requests('POST', 'billing/update')).toEqual([
      { basePriceId: 'pro_m', additionalPriceId: null, additionalUserCount: null, updateMode: 'UPDATE_BASE_PLAN' },
    ]);
  });

  it('report no downgrade when the change failed', async () => {
    subscription = on(TEAM, 'team_m');
    server.use(http.post(serviceUrl('billing/update'), () => HttpResponse.json({ message: 'nope' }, { status: 400 })));
    const { user } = await openPage();
    await user.click(cardButton('Pro'));
    await user.click(screen.getByRole('button', { name: 'Update Plan' }));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('nope'));
    await waitFor(() => expect(requests('GET', 'billing/subscription')).toHaveLength(2));
    expect(support.events).toEqual([]);
  });

  it('ask before going back to Hobby and cancel at the end of the period', async () => {
    subscription = on(PRO, 'pro_m');
    const { user } = await openPage();
    await user.click(cardButton('Hobby'));
    const confirm = screen.getByRole('dialog', { name: 'Cancel Subscription' });
    expect(
      within(confirm).getByText(
        'Are you sure you want to cancel your subscription and downgrade to the Hobby plan? This will take effect at the end of your current billing period.',
      ),
    ).toBeInTheDocument();
    await user.click(within(confirm).getByRole('button', { name: 'Cancel Subscription' }));
    await waitFor(() => expect(support.events).toEqual(['subscription_cancelled']));
    expect(requests('POST', 'billing/cancel')).toEqual([{ cancelAtPeriodEnd: true }]);
  });

  it('closing the confirmation only closes it', async () => {
    subscription = on(PRO, 'pro_m');
    const { user } = await openPage();
    await user.click(cardButton('Hobby'));
    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(requests('POST', 'billing')).toEqual([]);
  });

  it('open the seats dialog for Team from Pro', async () => {
    subscription = on(PRO, 'pro_m');
    const { user } = await openPage();
    await user.click(cardButton('Team'));
    expect(await screen.findByRole('dialog', { name: 'Update Extra Seats' })).toBeInTheDocument();
    expect(screen.getByText('Team Plan Subtotal')).toBeInTheDocument();
  });
});

describe('the discount address', () => {
  it('from Hobby starts exactly one checkout of Pro yearly with the code, and keeps the code for later checkouts', async () => {
    const { user } = await openPage('/upgrade?discount=HALF%2050');
    await waitFor(() => expect(requests('POST', 'billing/checkout')).toHaveLength(1));
    expect(requests('POST', 'billing/checkout')).toEqual([{ priceId: 'pro_y', promoCode: 'HALF 50', additionalUserCount: 0 }]);
    expect(screen.getByRole('button', { name: /Yearly/ })).toHaveAttribute('aria-pressed', 'true');
    await waitFor(() => expect(cardButton('Team')).toBeEnabled());
    await user.click(cardButton('Team'));
    await waitFor(() => expect(requests('POST', 'billing/checkout')).toHaveLength(2));
    expect(requests('POST', 'billing/checkout')[1]).toEqual({ priceId: 'team_y', promoCode: 'HALF 50', additionalUserCount: 0 });
  });

  it('from Team asks to confirm the update to Pro', async () => {
    subscription = on(TEAM, 'team_y');
    await openPage('/upgrade?discount=HALF');
    expect(await screen.findByRole('dialog', { name: 'Update Subscription' })).toBeInTheDocument();
  });

  it('from Pro says the plan is already held', async () => {
    subscription = on(PRO, 'pro_m');
    await openPage('/upgrade?discount=HALF');
    await waitFor(() => expect(toast.error).toHaveBeenCalledTimes(1));
    expect(toast.error).toHaveBeenCalledWith('You are already subscribed to this plan');
  });
});
