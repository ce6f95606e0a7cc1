import { describe, expect, it } from 'vitest';
import type { Plan, Subscription } from '../billing/billingTypes';
import { canRemoveSeat, extraSeatsPrice, roundToCents, seatsRequest, seatsTotal, type SeatsInputs } from './seatsMath';

const team = (userLimit: number | undefined, seatPrice = 19.99): Plan => ({
  id: 'team',
  name: 'Team',
  userLimit,
  pricePerUser: { monthly: seatPrice, yearly: seatPrice * 10 },
  monthly_price: { amount: 60, priceId: 'team_m', additionalMemberPriceId: 'seat_m' },
  yearly_price: { amount: 600, priceId: 'team_y', additionalMemberPriceId: 'seat_y' },
});

describe('seats mode: 6 seats paid on a plan of 4 at 19.99', () => {
  const plan = team(4);
  const subscription: Subscription = { priceId: 'team_m', plan, userSeats: 6 };
  const at = (count: number): SeatsInputs => ({ mode: 'seats', count, plan, cycle: 'monthly', subscription });

  it('lets "−" go down to the plan\'s included seats and no further', () => {
    expect(canRemoveSeat(5, plan)).toBe(true);
    expect(canRemoveSeat(4, plan)).toBe(false);
    expect(canRemoveSeat(2, { ...plan, userLimit: undefined })).toBe(true);
    expect(canRemoveSeat(1, { ...plan, userLimit: undefined })).toBe(false);
  });

  it('refuses to send an unchanged count, with the trailing blank', () => {
    expect(seatsRequest(at(6))).toEqual({ kind: 'refuse', message: 'You have not changed the number of seats. ' });
  });

  it('shows one seat fewer as a negative extra price and total', () => {
    expect(extraSeatsPrice(at(5))).toBe(-19.99);
    expect(seatsTotal(at(5)).toFixed(2)).toBe('-19.99');
  });

  it('sends the seats beyond the plan\'s own', () => {
    expect(seatsRequest(at(8))).toEqual({
      kind: 'update',
      args: { additionalPriceId: 'seat_m', additionalUserCount: 4, basePriceId: 'team_m', updateMode: 'UPDATE_USER_SEATS' },
    });
  });

  it('refuses without an extra-seat price, or without a plan to act on', () => {
    const bare = { ...plan, monthly_price: { amount: 60, priceId: 'team_m' } };
    expect(seatsRequest({ ...at(8), subscription: { ...subscription, plan: bare } })).toEqual({
      kind: 'refuse',
      message: 'Additional price ID not found',
    });
    expect(seatsRequest({ ...at(8), subscription: { userSeats: 6 } })).toEqual({ kind: 'refuse', message: 'Current plan not found' });
  });
});

describe('checkout and plan-change modes', () => {
  it('checks out the seats beyond the plan\'s limit, with no promotion code at all', () => {
    const request = seatsRequest({ mode: 'checkout', count: 5, plan: team(3), cycle: 'yearly', subscription: null });
    expect(request).toEqual({ kind: 'checkout', args: { priceId: 'team_y', additionalUserCount: 2 } });
    expect(request.kind === 'checkout' && 'promoCode' in request.args).toBe(false);
  });

  it('changes the plan with the seats beyond Team\'s own, as the dialog shows them', () => {
    expect(seatsRequest({ mode: 'plan-change', count: 5, plan: team(3), cycle: 'monthly', subscription: null })).toEqual({
      kind: 'update',
      args: { additionalPriceId: 'seat_m', additionalUserCount: 2, basePriceId: 'team_m', updateMode: 'UPDATE_BASE_PLAN' },
    });
  });

  it('rounds the extra price to cents: 5 × 19.99 reads 99.95', () => {
    const inputs: SeatsInputs = { mode: 'checkout', count: 5, plan: team(0), cycle: 'monthly', subscription: null };
    expect(extraSeatsPrice(inputs)).toBe(99.95);
    expect(`+$${extraSeatsPrice(inputs)}`).toBe('+$99.95');
    expect(seatsTotal(inputs).toFixed(2)).toBe('159.95');
  });

  it('counts a plan without a limit as including no seats', () => {
    const inputs: SeatsInputs = { mode: 'plan-change', count: 2, plan: team(undefined, 10), cycle: 'monthly', subscription: null };
    expect(extraSeatsPrice(inputs)).toBe(20);
    expect(seatsTotal(inputs)).toBe(80);
    expect(seatsRequest(inputs)).toMatchObject({ args: { additionalUserCount: 2 } });
  });

  it('prices nothing for a plan without a seat price', () => {
    const plan: Plan = { id: 'pro', name: 'Pro', userLimit: 1, monthly_price: { amount: 20, priceId: 'pro_m' } };
    const inputs: SeatsInputs = { mode: 'checkout', count: 3, plan, cycle: 'monthly', subscription: null };
    expect(extraSeatsPrice(inputs)).toBe(0);
    expect(seatsTotal(inputs)).toBe(0);
  });
});

describe('roundToCents', () => {
  it.each([
    [99.94999999999999, 99.95],
    [-19.99, -19.99],
    [0.1 + 0.2, 0.3],
    [12, 12],
  ])('%d → %d', (amount, rounded) => {
    expect(roundToCents(amount)).toBe(rounded);
  });
});
