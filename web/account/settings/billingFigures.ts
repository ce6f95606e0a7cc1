import type { BillingCycle, Plan, Subscription } from '../billing/billingTypes';

export interface SeatFigures {
  /** Seats the plan includes; 1 when missing or 0. */
  total: number;
  /** Seats paid for; 1 when missing or 0. */
  active: number;
  /** `total` less `active`, as the band reads. */
  available: number;
  /** How full the bar is, kept within its band. */
  fillPercent: number;
}

export function seatFigures(subscription: Subscription): SeatFigures {
  const total = subscription.plan?.userLimit || 1;
  const active = subscription.userSeats || 1;
  // Seats bought beyond those included would push the bar past its band.
  const fillPercent = Math.min(100, Math.max(0, (active / total) * 100));
  return { total, active, available: total - active, fillPercent };
}

/**
 * The cycle the subscription is billed in, found by its price among the
 * plans' prices, the later plan in the list winning; "monthly" when the list
 * is empty or holds no such price.
 */
export function subscriptionCycle(plans: readonly Plan[], subscription: Subscription | null): BillingCycle {
  const priceId = subscription?.plan ? subscription.priceId : undefined;
  let cycle: BillingCycle = 'monthly';
  if (!priceId) return cycle;
  for (const plan of plans) {
    if (plan.monthly_price?.priceId === priceId) cycle = 'monthly';
    if (plan.yearly_price?.priceId === priceId) cycle = 'yearly';
  }
  return cycle;
}
