import type { SubscriptionUpdateMode } from '../../foundation/records';

// Records of the billing calls, with the service's field names.

export type BillingCycle = 'monthly' | 'yearly';

export interface PlanPrice {
  /** Dollars: per month for the monthly price, per year for the yearly one; 0 for a free plan. */
  amount?: number;
  /** The payment provider's price id that checkout and updates send. */
  priceId?: string;
  /** The provider's price id of one extra seat in that cycle. */
  additionalMemberPriceId?: string;
}

export interface Plan {
  id: string;
  name: string;
  description?: string;
  popular?: boolean;
  featuresHeader?: string;
  features?: string[];
  /** Seats the plan includes. */
  userLimit?: number;
  /** The price of one extra seat per month and per year, in dollars. */
  pricePerUser?: Partial<Record<BillingCycle, number>>;
  monthly_price?: PlanPrice;
  yearly_price?: PlanPrice;
  /** A price per person the onboarding grid shows struck through. */
  originalPrice?: number;
}

export interface Subscription {
  id?: string;
  /** Equals the priceId of one plan's monthly or yearly price. */
  priceId?: string;
  status?: string;
  plan?: Plan;
  /** Seats paid for in all, included and extra. */
  userSeats?: number;
}

/** The service's answers to billing calls: {success, data}. */
export interface BillingEnvelope<T> {
  success?: boolean;
  data?: T;
}

export interface CheckoutSession {
  url?: string;
}

export interface SubscriptionStatus {
  subscription?: Subscription | null;
  usage?: unknown;
}

export interface CheckoutArgs {
  priceId: string;
  /** Left out of the request when undefined; an empty text is sent as it is. */
  promoCode?: string;
  additionalUserCount?: number;
}

export interface CancelArgs {
  cancelAtPeriodEnd?: boolean;
}

export interface UpdateArgs {
  basePriceId?: string | null;
  additionalPriceId?: string | null;
  additionalUserCount?: number | null;
  updateMode?: SubscriptionUpdateMode | null;
}

export interface PaymentHistoryArgs {
  limit?: number;
  offset?: number;
}

/** The plan's price for a cycle. */
export function priceFor(plan: Plan | null | undefined, cycle: BillingCycle): PlanPrice | undefined {
  return cycle === 'yearly' ? plan?.yearly_price : plan?.monthly_price;
}

/** "month" or "year", as the price texts read. */
export function cycleUnit(cycle: BillingCycle): 'month' | 'year' {
  return cycle === 'yearly' ? 'year' : 'month';
}
