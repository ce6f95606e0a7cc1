// The plans the stand-in sells, shaped as the service sends them, and the
// subscriptions a test or the local demo can switch an account to.

export interface PlanPriceRecord {
  amount: number;
  priceId: string;
  additionalMemberPriceId?: string;
}

export interface PlanRecord {
  id: string;
  name: string;
  description: string;
  popular?: boolean;
  featuresHeader?: string;
  features: string[];
  userLimit: number;
  pricePerUser?: { monthly: number; yearly: number };
  monthly_price: PlanPriceRecord;
  yearly_price: PlanPriceRecord;
  originalPrice?: number;
}

export interface SubscriptionRecord {
  id: string;
  priceId: string;
  status: string;
  plan: PlanRecord;
  userSeats: number;
}

export const SAMPLE_PLANS: readonly PlanRecord[] = [
  {
    id: 'plan-hobby',
    name: 'Hobby',
    description: 'For trying Brambleworth on your own',
    features: ['3 spaces', '20 saved links a month', 'Insight maps'],
    userLimit: 1,
    monthly_price: { amount: 0, priceId: 'price_hobby_monthly' },
    yearly_price: { amount: 0, priceId: 'price_hobby_yearly' },
  },
  {
    id: 'plan-pro',
    name: 'Pro',
    description: 'For learners who study every day',
    popular: true,
    featuresHeader: 'Everything in Hobby, plus',
    features: ['Unlimited spaces', 'Exports as PNG and PDF', 'Premium models'],
    userLimit: 1,
    monthly_price: { amount: 20, priceId: 'price_pro_monthly' },
    yearly_price: { amount: 200, priceId: 'price_pro_yearly' },
    originalPrice: 25,
  },
  {
    id: 'plan-team',
    name: 'Team',
    description: 'For teams that learn together',
    featuresHeader: 'Everything in Pro, plus',
    features: ['Shared team spaces', 'Member roles', 'Priority support'],
    userLimit: 3,
    pricePerUser: { monthly: 19.99, yearly: 199.9 },
    monthly_price: { amount: 60, priceId: 'price_team_monthly', additionalMemberPriceId: 'price_team_seat_monthly' },
    yearly_price: { amount: 600, priceId: 'price_team_yearly', additionalMemberPriceId: 'price_team_seat_yearly' },
  },
];

/** The subscriptions an account can be switched to; "none" leaves it without a record. */
export const SUBSCRIPTION_PRESETS = ['hobby', 'pro-monthly', 'team-yearly', 'cancelled', 'none'] as const;
export type SubscriptionPreset = (typeof SUBSCRIPTION_PRESETS)[number];

export function isSubscriptionPreset(value: unknown): value is SubscriptionPreset {
  return SUBSCRIPTION_PRESETS.includes(value as SubscriptionPreset);
}

/** The plan and cycle a price id belongs to. */
export function planOfPrice(priceId: unknown): { plan: PlanRecord; cycle: 'monthly' | 'yearly' } | undefined {
  for (const plan of SAMPLE_PLANS) {
    if (plan.monthly_price.priceId === priceId) return { plan, cycle: 'monthly' };
    if (plan.yearly_price.priceId === priceId) return { plan, cycle: 'yearly' };
  }
  return undefined;
}

function planNamed(name: string): PlanRecord {
  const plan = SAMPLE_PLANS.find((p) => p.name === name);
  if (!plan) throw new Error(`No sample plan ${name}`);
  return plan;
}

export function subscriptionOf(preset: SubscriptionPreset, id: string): SubscriptionRecord | null {
  const record = (name: string, cycle: 'monthly' | 'yearly', status: string, userSeats?: number) => {
    const plan = planNamed(name);
    const price = cycle === 'monthly' ? plan.monthly_price : plan.yearly_price;
    return { id, priceId: price.priceId, status, plan, userSeats: userSeats ?? plan.userLimit };
  };
  switch (preset) {
    case 'hobby':
      return record('Hobby', 'monthly', 'active');
    case 'pro-monthly':
      return record('Pro', 'monthly', 'active');
    case 'team-yearly':
      return record('Team', 'yearly', 'active', 5);
    case 'cancelled':
      return record('Pro', 'monthly', 'cancel_at_period_end');
    case 'none':
      return null;
  }
}
