import { screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../test/renderWithProviders';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import type { Plan, Subscription } from '../billing/billingTypes';
import { BillingSettings } from './BillingSettings';

vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));
vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));
vi.mock('../../foundation/support', () => ({ logSupportActivity: () => undefined }));

const { server, seen } = setUpServiceMocks();

const PRO: Plan = { id: 'p', name: 'Pro', userLimit: 1, monthly_price: { amount: 20, priceId: 'pro_m' }, yearly_price: { amount: 200, priceId: 'pro_y' } };
const TEAM: Plan = {
  id: 't',
  name: 'Team',
  userLimit: 3,
  pricePerUser: { monthly: 19.99, yearly: 199.9 },
  monthly_price: { amount: 60, priceId: 'team_m', additionalMemberPriceId: 'seat_m' },
  yearly_price: { amount: 600, priceId: 'team_y', additionalMemberPriceId: 'seat_y' },
};

let statusReply: () => Promise<Response> | Response;
const answerWith = (subscription: Subscription | null) => () =>
  HttpResponse.json({ success: true, data: subscription ? { subscription } : {} });

beforeEach(() => {
  statusReply = answerWith({ id: 'sub-1', priceId: 'pro_m', status: 'active', plan: PRO, userSeats: 1 });
  server.use(
    http.get(serviceUrl('billing/subscription'), () => statusReply()),
    http.get(serviceUrl('billing/payments'), () => HttpResponse.json({ success: true, data: [] })),
    http.get(serviceUrl('billing/plans'), () => HttpResponse.json({ success: true, data: [PRO, TEAM] })),
  );
});

const calls = (path: string) => seen.filter((r) => r.url.startsWith(serviceUrl(path))).map((r) => r.url.slice(serviceUrl('').length));
const figure = (label: string) => screen.getByText(label).textContent;

function openSection() {
  return renderWithProviders(<BillingSettings />, { route: '/settings/billing' });
}

describe('the billing section', () => {
  it('shows the plan with its price, the portal button and the seats, and asks once more when the plan name arrives', async () => {
    openSection();
    expect(await screen.findByRole('heading', { name: 'Pro active' })).toBeInTheDocument();
    expect(screen.getByText('$20/month')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Update Plan' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Manage Subscription' })).toBeInTheDocument();
    await waitFor(() => expect(calls('billing/payments')).toHaveLength(2));
    expect(calls('billing/subscription')).toHaveLength(2);
    expect(calls('billing/payments')).toEqual(['billing/payments?limit=10&offset=0', 'billing/payments?limit=10&offset=0']);
    expect(calls('billing/plans')).toHaveLength(1);
  });

  it.each([
    ['no seats and no limit', { ...PRO, userLimit: undefined }, undefined, ['Total User Seats (1)', 'Active Users: 1', 'Available Seats: 0'], '100'],
    ['seats to spare', TEAM, 2, ['Total User Seats (3)', 'Active Users: 2', 'Available Seats: 1'], String((2 / 3) * 100)],
    ['extra seats', TEAM, 5, ['Total User Seats (3)', 'Active Users: 5', 'Available Seats: -2'], '100'],
  ])('reads the seats band for %s', async (_label, plan, userSeats, texts, fill) => {
    statusReply = answerWith({ priceId: 'x', status: 'active', plan, userSeats });
    openSection();
    await screen.findByText(texts[0]);
    expect([figure(texts[0]), screen.getByText(/^Active Users:/).textContent, screen.getByText(/^Available Seats:/).textContent]).toEqual(texts);
    expect(screen.getByRole('meter', { name: 'Seats in use' })).toHaveAttribute('aria-valuenow', fill);
    expect(screen.queryByRole('button', { name: 'Manage Subscription' })).toBeNull();
  });

  it('offers to re-activate a cancelled plan, and shows a subscription without a plan without failing', async () => {
    statusReply = answerWith({ id: 's', status: 'Cancel_At_Period_End', plan: PRO });
    const { unmount } = openSection();
    expect(await screen.findByRole('button', { name: 'Re-activate Plan' })).toBeInTheDocument();
    unmount();
    statusReply = answerWith({ id: 's', status: 'active' });
    openSection();
    expect(await screen.findByText('Total User Seats (1)')).toBeInTheDocument();
    expect(screen.queryByText(/\/month/)).toBeNull();
  });

  it('says it is loading while the status runs, then that there is no subscription yet', async () => {
    let answer!: () => void;
    statusReply = () => new Promise<Response>((resolve) => (answer = () => resolve(HttpResponse.json({ success: true, data: {} }))));
    openSection();
    expect(await screen.findByText('Loading billing information...')).toBeInTheDocument();
    await waitFor(() => expect(answer).toBeDefined());
    answer();
    expect(await screen.findByText('No subscription yet.')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Update Plan' })).toBeInTheDocument();
  });

  it('shows only the failure and "Retry", which reads the status again', async () => {
    statusReply = () => HttpResponse.json({}, { status: 500 });
    const { user } = openSection();
    expect(await screen.findByText('Failed to load billing information: Request failed with status code 500')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Update Plan' })).toBeNull();
    statusReply = answerWith({ id: 'sub-1', priceId: 'team_y', status: 'active', plan: TEAM, userSeats: 3 });
    await user.click(screen.getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('heading', { name: 'Team active' })).toBeInTheDocument();
  });

  it('opens the seats dialog in the cycle of the subscription, found in the plan list it loads', async () => {
    statusReply = answerWith({ id: 'sub-1', priceId: 'team_y', status: 'active', plan: TEAM, userSeats: 3 });
    const { user, store } = openSection();
    await waitFor(() => expect(store.getState().billing.availablePlans).toHaveLength(2));
    await user.click(await screen.findByRole('button', { name: 'Update Seats' }));
    const dialog = await screen.findByRole('dialog', { name: 'Update Extra Seats' });
    expect(dialog).toHaveTextContent('You current plan is Team: $600 / year');
  });
});
