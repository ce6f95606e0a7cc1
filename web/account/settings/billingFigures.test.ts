import { describe, expect, it } from 'vitest';
import type { Plan, Subscription } from '../billing/billingTypes';
import { seatFigures, subscriptionCycle } from './billingFigures';

const plan = (name: string, userLimit?: number): Plan => ({
  id: name,
  name,
  userLimit,
  monthly_price: { priceId: `${name}_m` },
  yearly_price: { priceId: `${name}_y` },
});

describe('the seats band', () => {
  it.each([
    ['no seats and no limit', { plan: plan('Pro') }, { total: 1, active: 1, available: 0, fillPercent: 100 }],
    ['zeros', { plan: plan('Pro', 0), userSeats: 0 }, { total: 1, active: 1, available: 0, fillPercent: 100 }],
    ['no plan at all', {}, { total: 1, active: 1, available: 0, fillPercent: 100 }],
    ['seats to spare', { plan: plan('Team', 4), userSeats: 1 }, { total: 4, active: 1, available: 3, fillPercent: 25 }],
    ['extra seats bought', { plan: plan('Team', 3), userSeats: 5 }, { total: 3, active: 5, available: -2, fillPercent: 100 }],
  ])('%s', (_label, subscription: Subscription, figures) => {
    expect(seatFigures(subscription)).toEqual(figures);
  });
});

describe('the billing cycle of a subscription', () => {
  const plans = [plan('Pro'), plan('Team')];
  it.each([
    ['a yearly price', plans, { priceId: 'Team_y', plan: plans[1] }, 'yearly'],
    ['a monthly price', plans, { priceId: 'Pro_m', plan: plans[0] }, 'monthly'],
    ['an empty plan list', [], { priceId: 'Team_y', plan: plans[1] }, 'monthly'],
    ['a price of no plan', plans, { priceId: 'other', plan: plans[1] }, 'monthly'],
    ['a subscription without a plan', plans, { priceId: 'Team_y' }, 'monthly'],
    ['a subscription without a price, beside plans without prices', [{ id: 'x', name: 'X' }], { plan: plans[0] }, 'monthly'],
  ])('%s', (_label, list: Plan[], subscription: Subscription, cycle) => {
    expect(subscriptionCycle(list, subscription)).toBe(cycle);
  });
});
