import { describe, expect, it } from 'vitest';
import type { Plan, Subscription } from '../billing/billingTypes';
import { decidePlanChange, findCurrentPlan, isCancelled, isCurrentForCycle, planMoveEvent } from './planChangeRules';

describe('decidePlanChange', () => {
  it.each([
    ['Hobby', 'Pro', 'checkout'],
    ['Hobby', 'Team', 'checkout'],
    ['Pro', 'Hobby', 'confirm-cancel'],
    ['Team', 'Hobby', 'confirm-cancel'],
    ['Team', 'Pro', 'confirm-update'],
    ['Pro', 'Team', 'open-seats'],
    ['Hobby', 'Hobby', 'already-subscribed'],
    ['Pro', 'Pro', 'already-subscribed'],
    ['Team', 'Team', 'already-subscribed'],
    // mixed case is compared lower-cased
    ['PRO', 'team', 'open-seats'],
    ['hObBy', 'PRO', 'checkout'],
    // an account whose subscription has no plan name fits no row but the last
    ['', 'Pro', 'already-subscribed'],
    ['', 'Hobby', 'already-subscribed'],
    ['Enterprise', 'Pro', 'already-subscribed'],
  ])('from %j to %j: %s', (current, target, action) => {
    expect(decidePlanChange(current, target)).toBe(action);
  });
});

const pro: Plan = {
  id: 'p',
  name: 'Pro',
  monthly_price: { amount: 20, priceId: 'pro_m' },
  yearly_price: { amount: 200, priceId: 'pro_y' },
};
const free: Plan = { id: 'h', name: 'Hobby', monthly_price: { amount: 0 }, yearly_price: { amount: 0 } };

describe('the current plan', () => {
  const onProMonthly: Subscription = { priceId: 'pro_m', status: 'active', plan: pro };

  it('is the plan whose monthly or yearly price the subscription pays', () => {
    expect(findCurrentPlan([free, pro], onProMonthly)).toBe(pro);
    expect(findCurrentPlan([free, pro], { priceId: 'pro_y' })).toBe(pro);
    expect(findCurrentPlan([free, pro], { priceId: 'other' })).toBeUndefined();
    expect(findCurrentPlan([free, pro], null)).toBeUndefined();
  });

  it('is current for its own cycle only, so the other cycle is a change', () => {
    expect(isCurrentForCycle(pro, 'monthly', onProMonthly)).toBe(true);
    expect(isCurrentForCycle(pro, 'yearly', onProMonthly)).toBe(false);
  });

  it('compares price ids as they stand: a price without one is current without a subscription', () => {
    expect(isCurrentForCycle(free, 'monthly', null)).toBe(true);
    expect(isCurrentForCycle(pro, 'monthly', null)).toBe(false);
  });

  it.each([
    ['cancel_at_period_end', true],
    ['Canceled', true],
    ['CANCELLED', true],
    ['active', false],
    [undefined, false],
  ])('status %j is cancelled: %s', (status, cancelled) => {
    expect(isCancelled({ status })).toBe(cancelled);
  });
});

describe('planMoveEvent', () => {
  it.each([
    ['Team', 'Pro', 'subscription_downgraded'],
    ['Pro', 'Team', 'subscription_upgraded'],
    ['hobby', 'TEAM', 'subscription_upgraded'],
    ['Pro', 'Pro', undefined],
  ])('from %s to %s: %s', (from, to, event) => {
    expect(planMoveEvent(from, to)).toBe(event);
  });
});
