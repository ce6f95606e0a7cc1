import type { SubscriptionUpdateMode } from '../../foundation/records';
import { priceFor, type BillingCycle, type CheckoutArgs, type Plan, type Subscription, type UpdateArgs } from '../billing/billingTypes';

/**
 * plan-change: the pricing page moving from Pro to Team; seats: the billing
 * settings changing the seats of the current plan; checkout: the onboarding
 * grid's Team card.
 */
export type SeatsDialogMode = 'plan-change' | 'seats' | 'checkout';

export function seatsDialogMode(isUpdate: boolean, updateMode: SubscriptionUpdateMode | undefined): SeatsDialogMode {
  if (!isUpdate) return 'checkout';
  return updateMode === 'UPDATE_USER_SEATS' ? 'seats' : 'plan-change';
}

export interface SeatsInputs {
  mode: SeatsDialogMode;
  count: number;
  /** The dialog's plan: Team, or in seats mode the subscription's plan. */
  plan: Plan | null;
  cycle: BillingCycle;
  subscription: Subscription | null;
}

/** "−" stops at the plan's included seats, or at 1 for a plan without a limit. */
export function canRemoveSeat(count: number, plan: Plan | null): boolean {
  return count > (plan?.userLimit ?? 1);
}

/** Whole cents, without fixed decimals: 5 × 19.99 reads 99.95, not 99.94999999999999. */
export function roundToCents(amount: number): number {
  return Math.round(amount * 100) / 100;
}

function finiteOrZero(value: number): number {
  return Number.isFinite(value) ? value : 0;
}

function seatPrice(plan: Plan | null | undefined, cycle: BillingCycle): number | undefined {
  return plan?.pricePerUser?.[cycle];
}

/** Seats beyond those the plan includes; a plan without a limit includes none. */
export function seatsBeyondLimit(count: number, plan: Plan | null | undefined): number {
  return count - (plan?.userLimit ?? 0);
}

function seatsBeyondPaid(count: number, subscription: Subscription | null): number {
  return count - (subscription?.userSeats ?? 0);
}

/** The price of the seats beyond those covered; negative below them. */
export function extraSeatsPrice({ mode, count, plan, cycle, subscription }: SeatsInputs): number {
  const price =
    mode === 'seats'
      ? seatPrice(subscription?.plan, cycle)
      : seatPrice(plan, cycle);
  if (price === undefined) return 0;
  const seats = mode === 'seats' ? seatsBeyondPaid(count, subscription) : seatsBeyondLimit(count, plan);
  return roundToCents(finiteOrZero(seats * price));
}

/** What the dialog's total reads: the seats' change in seats mode, else the plan and its extra seats. */
export function seatsTotal({ mode, count, plan, cycle, subscription }: SeatsInputs): number {
  const base = mode === 'seats' && subscription ? subscription.plan : plan;
  const price = seatPrice(base, cycle);
  if (!base || price === undefined) return 0;
  const total =
    mode === 'seats'
      ? seatsBeyondPaid(count, subscription) * price
      : (priceFor(base, cycle)?.amount ?? 0) + seatsBeyondLimit(count, base) * price;
  return finiteOrZero(total);
}

/** The seats the "Covered" note counts: those paid in seats mode, else those the plan includes. */
export function coveredSeats({ mode, plan, subscription }: SeatsInputs): number | undefined {
  return mode === 'seats' ? subscription?.userSeats : plan?.userLimit;
}

export type SeatsRequest =
  | { kind: 'refuse'; message: string }
  | { kind: 'update'; args: UpdateArgs }
  | { kind: 'checkout'; args: CheckoutArgs };

/** What "Update Subscription" sends, or the reason it sends nothing and the dialog stays open. */
export function seatsRequest({ mode, count, plan, cycle, subscription }: SeatsInputs): SeatsRequest {
  const target = mode === 'seats' ? subscription?.plan : plan;
  if (!target) return { kind: 'refuse', message: 'Current plan not found' };
  const price = priceFor(target, cycle);
  const basePriceId = price?.priceId;
  if (mode === 'seats') {
    const additionalPriceId = price?.additionalMemberPriceId;
    if (!additionalPriceId) return { kind: 'refuse', message: 'Additional price ID not found' };
    if (count === subscription?.userSeats) {
      return { kind: 'refuse', message: 'You have not changed the number of seats. ' };
    }
    return {
      kind: 'update',
      args: {
        additionalPriceId,
        additionalUserCount: seatsBeyondLimit(count, target),
        basePriceId,
        updateMode: 'UPDATE_USER_SEATS',
      },
    };
  }
  if (mode === 'plan-change') {
    // The seats beyond Team's own, as the dialog shows them.
    return {
      kind: 'update',
      args: {
        additionalPriceId: price?.additionalMemberPriceId ?? null,
        additionalUserCount: seatsBeyondLimit(count, target),
        basePriceId,
        updateMode: 'UPDATE_BASE_PLAN',
      },
    };
  }
  return { kind: 'checkout', args: { priceId: basePriceId ?? '', additionalUserCount: seatsBeyondLimit(count, target) } };
}
