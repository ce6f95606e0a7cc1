import { priceFor, type BillingCycle, type Plan, type Subscription } from '../billing/billingTypes';

/** Moving to a later name is an upgrade, to an earlier one a downgrade. */
export const planOrder = ['Hobby', 'Pro', 'Team'] as const;

/** A name's place in the plan order, compared lower-cased; -1 for a name not in it. */
export function planOrderIndex(name: string | undefined): number {
  const lower = (name ?? '').toLowerCase();
  return planOrder.findIndex((entry) => entry.toLowerCase() === lower);
}

export type PlanChange =
  | 'checkout'
  | 'confirm-cancel'
  | 'confirm-update'
  | 'open-seats'
  | 'already-subscribed';

/** What pressing a plan does, from the subscribed plan's name and the chosen one's: the first row that fits. */
export function decidePlanChange(currentName: string, targetName: string): PlanChange {
  const current = currentName.toLowerCase();
  const target = targetName.toLowerCase();
  if (current === 'hobby' && (target === 'pro' || target === 'team')) return 'checkout';
  if ((current === 'pro' || current === 'team') && target === 'hobby') return 'confirm-cancel';
  if (current === 'team' && target === 'pro') return 'confirm-update';
  if (current === 'pro' && target === 'team') return 'open-seats';
  return 'already-subscribed';
}

/** The plan whose monthly or yearly price is the one the subscription pays. */
export function findCurrentPlan(plans: readonly Plan[], subscription: Subscription | null): Plan | undefined {
  const priceId = subscription?.priceId;
  if (!priceId) return undefined;
  return plans.find((plan) => plan.monthly_price?.priceId === priceId || plan.yearly_price?.priceId === priceId);
}

export function isCancelled(subscription: Subscription | null): boolean {
  return (subscription?.status ?? '').toLowerCase().includes('cancel');
}

/**
 * Whether the plan's price for the cycle is the subscription's. Compared as
 * they stand: a price without an id counts as current for an account whose
 * subscription is missing or carries none.
 */
export function isCurrentForCycle(plan: Plan, cycle: BillingCycle, subscription: Subscription | null): boolean {
  return priceFor(plan, cycle)?.priceId === subscription?.priceId;
}

/** The analytics event of a confirmed move between two plans, or none for the same place. */
export function planMoveEvent(currentName: string | undefined, targetName: string) {
  const from = planOrderIndex(currentName);
  const to = planOrderIndex(targetName);
  if (to > from) return 'subscription_upgraded' as const;
  if (to < from) return 'subscription_downgraded' as const;
  return undefined;
}
