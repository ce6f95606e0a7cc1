import { ServiceError } from '../../http';
import {
  planOfPrice,
  subscriptionOf,
  type PlanRecord,
  type SubscriptionPreset,
  type SubscriptionRecord,
} from './plans';

export interface CheckoutRecord {
  id: string;
  userId: string;
  priceId: string;
  promoCode?: string;
  additionalUserCount: number;
  /** The page's origin that asked for it, for the link back once paid. */
  returnOrigin?: string;
  paid: boolean;
}

export interface PaymentRecord {
  id: string;
  amount: number;
  currency: 'usd';
  description: string;
  createdAt: string;
}

export interface CheckoutRequest {
  priceId: unknown;
  promoCode?: unknown;
  additionalUserCount?: unknown;
}

export interface UpdateRequest {
  basePriceId?: unknown;
  additionalPriceId?: unknown;
  additionalUserCount?: unknown;
  updateMode?: unknown;
}

const isWholeNumber = (value: unknown): value is number => typeof value === 'number' && Number.isInteger(value);

/**
 * What the payment provider and the service together keep of each account's
 * billing: its subscription, the checkouts it started and the payments made.
 * Every account starts on Hobby, as the service gives new accounts.
 */
export class BillingBook {
  private readonly subscriptions = new Map<string, SubscriptionRecord | null>();
  readonly checkouts = new Map<string, CheckoutRecord>();
  private readonly payments = new Map<string, PaymentRecord[]>();
  /** Billing-portal visits: the account each one shows. */
  readonly portalVisits = new Map<string, string>();
  private counter = 0;

  private nextId(prefix: string): string {
    this.counter += 1;
    return `${prefix}_${this.counter}${Math.random().toString(36).slice(2, 8)}`;
  }

  subscriptionOf(userId: string): SubscriptionRecord | null {
    if (!this.subscriptions.has(userId)) this.subscriptions.set(userId, subscriptionOf('hobby', this.nextId('sub')));
    return this.subscriptions.get(userId) ?? null;
  }

  switchTo(userId: string, preset: SubscriptionPreset): SubscriptionRecord | null {
    const record = subscriptionOf(preset, this.nextId('sub'));
    this.subscriptions.set(userId, record);
    return record;
  }

  paymentsOf(userId: string): PaymentRecord[] {
    return this.payments.get(userId) ?? [];
  }

  startCheckout(userId: string, request: CheckoutRequest, returnOrigin: string | undefined): CheckoutRecord {
    const { priceId, promoCode, additionalUserCount } = request;
    if (!planOfPrice(priceId)) throw new ServiceError(400, 'Unknown price');
    if (promoCode !== undefined && typeof promoCode !== 'string') throw new ServiceError(400, 'The promotion code must be text');
    if (!isWholeNumber(additionalUserCount) || additionalUserCount < 0) {
      throw new ServiceError(400, 'The additional user count must be a whole number of at least 0');
    }
    const checkout: CheckoutRecord = {
      id: this.nextId('cs'),
      userId,
      priceId: priceId as string,
      promoCode,
      additionalUserCount,
      returnOrigin,
      paid: false,
    };
    this.checkouts.set(checkout.id, checkout);
    return checkout;
  }

  /** Pays a checkout: the account moves to its plan, with the extra seats bought. */
  payCheckout(checkoutId: string): CheckoutRecord {
    const checkout = this.checkouts.get(checkoutId);
    if (!checkout) throw new ServiceError(404, 'No such checkout');
    if (checkout.paid) return checkout;
    const bought = planOfPrice(checkout.priceId);
    if (!bought) throw new ServiceError(400, 'Unknown price');
    const { plan, cycle } = bought;
    checkout.paid = true;
    this.subscriptions.set(checkout.userId, {
      id: this.nextId('sub'),
      priceId: checkout.priceId,
      status: 'active',
      plan,
      userSeats: plan.userLimit + checkout.additionalUserCount,
    });
    const price = cycle === 'monthly' ? plan.monthly_price : plan.yearly_price;
    const seats = (plan.pricePerUser?.[cycle] ?? 0) * checkout.additionalUserCount;
    const full = price.amount + seats;
    const amount = checkout.promoCode ? full / 2 : full;
    this.payments.set(checkout.userId, [
      {
        id: this.nextId('pay'),
        amount: Math.round(amount * 100) / 100,
        currency: 'usd',
        description: `${plan.name} (${cycle})`,
        createdAt: new Date().toISOString(),
      },
      ...this.paymentsOf(checkout.userId),
    ]);
    return checkout;
  }

  openPortal(userId: string): string {
    const id = this.nextId('bps');
    this.portalVisits.set(id, userId);
    return id;
  }

  private paidSubscription(userId: string): SubscriptionRecord {
    const subscription = this.subscriptionOf(userId);
    if (!subscription || subscription.plan.name === 'Hobby') throw new ServiceError(400, 'There is no paid subscription to change');
    return subscription;
  }

  cancel(userId: string, cancelAtPeriodEnd: unknown): SubscriptionRecord {
    if (typeof cancelAtPeriodEnd !== 'boolean') throw new ServiceError(400, 'cancelAtPeriodEnd must be true or false');
    const subscription = this.paidSubscription(userId);
    subscription.status = cancelAtPeriodEnd ? 'cancel_at_period_end' : 'canceled';
    return subscription;
  }

  update(userId: string, request: UpdateRequest): SubscriptionRecord {
    const subscription = this.paidSubscription(userId);
    const target = planOfPrice(request.basePriceId);
    if (!target) throw new ServiceError(400, 'Unknown base price');
    const { additionalUserCount, additionalPriceId } = request;
    if (additionalUserCount !== null && (!isWholeNumber(additionalUserCount) || additionalUserCount < 0)) {
      throw new ServiceError(400, 'The additional user count must be null or a whole number of at least 0');
    }
    const extra = additionalUserCount ?? 0;
    if (request.updateMode === 'UPDATE_BASE_PLAN') {
      return this.replace(userId, target.plan, request.basePriceId as string, extra);
    }
    if (request.updateMode === 'UPDATE_USER_SEATS') {
      if (target.plan.id !== subscription.plan.id) throw new ServiceError(400, 'A seats change keeps the current plan');
      const price = target.cycle === 'monthly' ? target.plan.monthly_price : target.plan.yearly_price;
      if (!price.additionalMemberPriceId || additionalPriceId !== price.additionalMemberPriceId) {
        throw new ServiceError(400, 'Unknown additional seat price');
      }
      return this.replace(userId, target.plan, request.basePriceId as string, extra);
    }
    throw new ServiceError(400, 'Unknown update mode');
  }

  private replace(userId: string, plan: PlanRecord, priceId: string, extraSeats: number): SubscriptionRecord {
    const current = this.paidSubscription(userId);
    const next = { ...current, priceId, plan, status: 'active', userSeats: plan.userLimit + extraSeats };
    this.subscriptions.set(userId, next);
    return next;
  }
}
