import { useState } from 'react';
import { useNavigate } from 'react-router';
import { settings } from '../../foundation/config';
import { useAccountDispatch, useAccountSelector } from '../accountStore';
import { createCheckoutSession } from '../billing/billingApi';
import { selectAvailablePlans, selectBillingLoading } from '../billing/billingSlice';
import { cycleUnit, priceFor, type BillingCycle, type Plan } from '../billing/billingTypes';
import { useCheckoutRedirect } from '../billing/useCheckoutRedirect';
import { BillingCycleToggle } from '../pricing/BillingCycleToggle';
import { PricingCard } from '../pricing/PricingCard';
import type { AccountType } from './onboardingScript';
import { isPromoWindowOpen } from './promo';

export interface PriceGridProps {
  accountType: AccountType;
  setOpenDialog: (open: boolean) => void;
  setSelectedCurrentPlan: (plan: Plan) => void;
  setCurrentBillingCycle: (cycle: BillingCycle) => void;
}

const PLANS_FOR: Record<AccountType, readonly string[]> = {
  personal: ['Hobby', 'Pro'],
  organization: ['Team'],
  join_org: ['Team'],
};

/** Whether the card shows the yearly Pro offer: the full price struck through, then half of it. */
const onOffer = (plan: Plan, cycle: BillingCycle, now: Date) => plan.name === 'Pro' && cycle === 'yearly' && isPromoWindowOpen(now);

function OfferPrice({ amount }: { amount: number }) {
  return (
    <>
      <span className="price-grid-struck">${amount}</span>
      <span className="pricing-card-amount price-grid-offer">${Math.floor(amount / 2)}</span>
      <small className="price-grid-tag">{settings.proPromotionTag}</small>
    </>
  );
}

/** The plans for the kind of account the chat set up, each leading home, to checkout, or to the seats dialog. */
export function PriceGrid({ accountType, setOpenDialog, setSelectedCurrentPlan, setCurrentBillingCycle }: PriceGridProps) {
  const dispatch = useAccountDispatch();
  const navigate = useNavigate();
  const isLoading = useAccountSelector(selectBillingLoading);
  const shown = PLANS_FOR[accountType];
  const plans = useAccountSelector(selectAvailablePlans).filter((plan) => shown.includes(plan.name));
  const [cycle, setCycle] = useState<BillingCycle>('yearly');
  const now = new Date();

  useCheckoutRedirect();

  const choose = (plan: Plan) => {
    if (plan.name === 'Hobby') {
      void navigate('/');
      return;
    }
    if (plan.name === 'Team') {
      setSelectedCurrentPlan(plan);
      setCurrentBillingCycle(cycle);
      setOpenDialog(true);
      return;
    }
    const price = priceFor(plan, cycle);
    if (!price?.amount || !price.priceId) return;
    const promoCode = onOffer(plan, cycle, new Date()) ? settings.proDiscountCode : '';
    void dispatch(createCheckoutSession({ priceId: price.priceId, promoCode }));
  };

  return (
    <div className="price-grid">
      <BillingCycleToggle value={cycle} onChange={setCycle} />
      <div className={`price-grid-cards${plans.length === 1 ? ' price-grid-cards--single' : ''}`}>
        {plans.map((plan, position) => {
          const amount = priceFor(plan, cycle)?.amount ?? 0;
          return (
            <PricingCard
              key={plan.id ?? plan.name}
              plan={plan}
              position={position}
              cycle={cycle}
              enlarged
              price={onOffer(plan, cycle, now) ? <OfferPrice amount={amount} /> : undefined}
              priceNote={
                plan.originalPrice === undefined ? null : (
                  <p className="price-grid-original">{`$${plan.originalPrice}/person/${cycleUnit(cycle)}`}</p>
                )
              }
              description={plan.description}
              buttonLabel={isLoading && plan.name !== 'Hobby' ? 'Loading...' : 'Get Started'}
              buttonDisabled={isLoading}
              buttonStyle={plan.popular ? 'primary' : 'secondary'}
              onChoose={choose}
            />
          );
        })}
      </div>
    </div>
  );
}
