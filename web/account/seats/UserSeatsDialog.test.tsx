import { act, screen, waitFor, within } from '@testing-library/react';
import toast from 'react-hot-toast';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import type { Plan, Subscription } from '../billing/billingTypes';
import { renderWithProviders } from '../../test/renderWithProviders';
import { UserSeatsDialog } from './UserSeatsDialog';

const support = vi.hoisted(() => ({ events: [] as string[] }));
vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));
vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));
vi.mock('../../foundation/support', () => ({ logSupportActivity: (name: string) => support.events.push(name) }));

const { server, seen } = setUpServiceMocks();
afterEach(() => {
  vi.clearAllMocks();
  support.events.length = 0;
});

const TEAM: Plan = {
  id: 'team',
  name: 'Team',
  userLimit: 4,
  pricePerUser: { monthly: 19.99, yearly: 199.9 },
  monthly_price: { amount: 60, priceId: 'team_m', additionalMemberPriceId: 'seat_m' },
  yearly_price: { amount: 600, priceId: 'team_y', additionalMemberPriceId: 'seat_y' },
};

const dialog = () => screen.getByRole('dialog', { name: 'Update Extra Seats' });
const count = () => within(dialog()).getByLabelText('Seats').textContent;
const line = (label: string) => within(dialog()).getByText(label).parentElement?.textContent;
const requestBodies = (path: string) => seen.filter((r) => r.url === serviceUrl(path)).map((r) => JSON.parse(r.body));

function renderDialog(props: Partial<Parameters<typeof UserSeatsDialog>[0]> = {}) {
  const closeModal = vi.fn();
  const rendered = renderWithProviders(
    <UserSeatsDialog isOpen closeModal={closeModal} plan={TEAM} billingCycle="monthly" isUpdate={false} {...props} />,
  );
  return { ...rendered, closeModal };
}

describe('seats mode', () => {
  const subscription: Subscription = { priceId: 'team_m', plan: TEAM, userSeats: 6, status: 'active' };
  const seatsMode = () => renderDialog({ isUpdate: true, updateMode: 'UPDATE_USER_SEATS', currentSubscription: subscription });

  it('starts at the seats paid and introduces the current plan', async () => {
    seatsMode();
    // The focused "Update Subscription" button starts its focus ripple a moment after the dialog opens.
    await act(async () => {});
    expect(count()).toBe('6');
    expect(
      within(dialog()).getByText(
        'You current plan is Team: $60 / month, up to 4 total users. You can add more user seats if you want.',
      ),
    ).toBeInTheDocument();
    expect(within(dialog()).queryByText('Team Plan Subtotal')).toBeNull();
    expect(line('Total User Seats')).toBe('Total User Seats6 (6 Covered) +$0');
  });

  it('stops "−" at the included seats and shows a count below the paid ones with its minus sign', async () => {
    const { user } = seatsMode();
    const remove = within(dialog()).getByRole('button', { name: 'Remove a seat' });
    await user.click(remove);
    expect(line('Total User Seats')).toBe('Total User Seats5 (6 Covered) +$-19.99');
    expect(line('Total')).toBe('Total$-19.99');
    await user.click(remove);
    expect(count()).toBe('4');
    expect(remove).toBeDisabled();
  });

  it('keeps the dialog open when the count did not change', async () => {
    const { user, closeModal } = seatsMode();
    await user.click(within(dialog()).getByRole('button', { name: 'Update Subscription' }));
    expect(toast.error).toHaveBeenCalledWith('You have not changed the number of seats. ');
    expect(closeModal).not.toHaveBeenCalled();
    expect(seen).toEqual([]);
  });

  it('sends the seats beyond the plan\'s own and closes at once', async () => {
    server.use(
      http.post(serviceUrl('billing/update'), () => HttpResponse.json(subscription)),
      http.get(serviceUrl('billing/subscription'), () => HttpResponse.json({ success: true, data: { subscription } })),
    );
    const { user, closeModal } = seatsMode();
    await user.click(within(dialog()).getByRole('button', { name: 'Add a seat' }));
    await user.click(within(dialog()).getByRole('button', { name: 'Add a seat' }));
    await user.click(within(dialog()).getByRole('button', { name: 'Update Subscription' }));
    expect(closeModal).toHaveBeenCalledTimes(1);
    await waitFor(() =>
      expect(requestBodies('billing/update')).toEqual([
        { additionalPriceId: 'seat_m', additionalUserCount: 4, basePriceId: 'team_m', updateMode: 'UPDATE_USER_SEATS' },
      ]),
    );
    expect(support.events).toEqual([]);
  });
});

describe('checkout mode', () => {
  it('introduces the plan in bold, counts from its limit and checks out the extra seats without a code', async () => {
    server.use(
      http.post(serviceUrl('billing/checkout'), () => HttpResponse.json({ success: true, data: { url: 'https://pay.test/1' } })),
    );
    const { user, store } = renderDialog({ plan: { ...TEAM, userLimit: 3 }, billingCycle: 'yearly' });
    const intro = within(dialog()).getByText(
      'You are about to checkout for the Team Plan. $600 per year, 3 seats covered. You can add more user seats if you want.',
    );
    expect(intro.tagName).toBe('STRONG');
    expect(count()).toBe('3');
    expect(line('Team Plan Subtotal')).toBe('Team Plan Subtotal$600');
    expect(within(dialog()).getByText('$199.9 per user per year')).toBeInTheDocument();
    await user.click(within(dialog()).getByRole('button', { name: 'Add a seat' }));
    await user.click(within(dialog()).getByRole('button', { name: 'Add a seat' }));
    expect(line('Total')).toBe('Total$999.80');
    await user.click(within(dialog()).getByRole('button', { name: 'Update Subscription' }));
    expect(support.events).toEqual(['checkout_initiated']);
    await waitFor(() => expect(store.getState().billing.checkoutSession).toEqual({ url: 'https://pay.test/1' }));
    expect(requestBodies('billing/checkout')).toEqual([{ priceId: 'team_y', additionalUserCount: 2 }]);
  });
});

describe('plan-change mode', () => {
  const planChange = () => renderDialog({ isUpdate: true, updateMode: 'UPDATE_BASE_PLAN', currentSubscription: null });

  it.each([
    [200, ['subscription_upgraded']],
    [400, []],
  ])('logs the upgrade only once the change succeeded (answer %i)', async (status, events) => {
    server.use(
      http.post(serviceUrl('billing/update'), () => HttpResponse.json({ message: 'x' }, { status })),
      http.get(serviceUrl('billing/subscription'), () => HttpResponse.json({ success: true, data: {} })),
    );
    const { user } = planChange();
    await user.click(within(dialog()).getByRole('button', { name: 'Add a seat' }));
    await user.click(within(dialog()).getByRole('button', { name: 'Update Subscription' }));
    await waitFor(() => expect(seen.some((r) => r.url === serviceUrl('billing/subscription'))).toBe(true));
    expect(requestBodies('billing/update')).toEqual([
      { additionalPriceId: 'seat_m', additionalUserCount: 1, basePriceId: 'team_m', updateMode: 'UPDATE_BASE_PLAN' },
    ]);
    await waitFor(() => expect(support.events).toEqual(events));
  });

  it('refuses without a plan', async () => {
    const { user, closeModal } = renderDialog({ plan: null, isUpdate: true, updateMode: 'UPDATE_BASE_PLAN' });
    await user.click(within(dialog()).getByRole('button', { name: 'Update Subscription' }));
    expect(toast.error).toHaveBeenCalledWith('Current plan not found');
    expect(closeModal).not.toHaveBeenCalled();
  });
});

it('"Back" closes without sending anything, and the next opening starts from the limit again', async () => {
  const { user, closeModal, rerender } = renderDialog();
  await user.click(within(dialog()).getByRole('button', { name: 'Add a seat' }));
  await user.click(within(dialog()).getByRole('button', { name: 'Back' }));
  expect(closeModal).toHaveBeenCalledTimes(1);
  rerender(<UserSeatsDialog isOpen={false} closeModal={closeModal} plan={TEAM} billingCycle="monthly" isUpdate={false} />);
  rerender(<UserSeatsDialog isOpen closeModal={closeModal} plan={TEAM} billingCycle="monthly" isUpdate={false} />);
  expect(count()).toBe('4');
  expect(seen).toEqual([]);
});
