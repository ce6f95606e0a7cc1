import { useEffect, useEffectEvent, useRef, useState, type MouseEvent } from 'react';
import toast from 'react-hot-toast';
import { useSearchParams } from 'react-router';
import { settings } from '../../foundation/config';
import { ConfirmationDialog } from '../../foundation/dialogs';
import { openExternalUrl } from '../../foundation/opener';
import { logSupportActivity } from '../../foundation/support';
import { useAccountDispatch, useAccountSelector } from '../accountStore';
import {
  cancelSubscription,
  createCheckoutSession,
  getPlans,
  getSubscriptionStatus,
  updateSubscription,
} from '../billing/billingApi';
import {
  selectAvailablePlans,
  selectBillingError,
  selectBillingLoading,
  selectPlansLoading,
  selectSubscription,
} from '../billing/billingSlice';
import { priceFor, type BillingCycle, type Plan } from '../billing/billingTypes';
import { useCheckoutRedirect } from '../billing/useCheckoutRedirect';
import { UserSeatsDialog } from '../seats/UserSeatsDialog';
import { BillingCycleToggle } from './BillingCycleToggle';
import { FaqGrid } from './FaqGrid';
import { faqItems } from './faqItems';
import {
  decidePlanChange,
  findCurrentPlan,
  isCancelled,
  isCurrentForCycle,
  planMoveEvent,
  planOrderIndex,
} from './planChangeRules';
import { PricingCard } from './PricingCard';

interface Confirmation {
  isOpen: boolean;
  action: 'cancel' | 'update' | null;
  priceId?: string;
  planName?: string;
}

const CLOSED: Confirmation = { isOpen: false, action: null };

const CONFIRMATION_TEXTS = {
  cancel: (planName: string) => ({
    title: 'Cancel Subscription',
    message: `Are you sure you want to cancel your subscription and downgrade to the ${planName} plan? This will take effect at the end of your current billing period.`,
    confirmText: 'Cancel Subscription',
    type: 'danger' as const,
  }),
  update: (planName: string) => ({
    title: 'Update Subscription',
    message: `Are you sure you want to update your subscription to the ${planName} plan? Changes will be applied immediately.`,
    confirmText: 'Update Plan',
    type: 'warning' as const,
  }),
};

const ignore = () => undefined;

/** The plans for a monthly or yearly cycle, and the moves between them. */
export function UpgradePage() {
  const dispatch = useAccountDispatch();
  const plans = useAccountSelector(selectAvailablePlans);
  const subscription = useAccountSelector(selectSubscription);
  const isLoading = useAccountSelector(selectBillingLoading);
  const isPlansLoading = useAccountSelector(selectPlansLoading);
  const error = useAccountSelector(selectBillingError);
  const [searchParams] = useSearchParams();
  const discount = searchParams.get('discount');

  const [billingCycle, setBillingCycle] = useState<BillingCycle>('monthly');
  const [selectedPlan, setSelectedPlan] = useState<Plan | null>(null);
  const [promoCode, setPromoCode] = useState<string | undefined>(undefined);
  const [seatsOpen, setSeatsOpen] = useState(false);
  const [confirmation, setConfirmation] = useState<Confirmation>(CLOSED);

  useCheckoutRedirect();

  const loaded = useRef(false);
  useEffect(() => {
    if (loaded.current) return;
    loaded.current = true;
    void dispatch(getPlans());
    void dispatch(getSubscriptionStatus());
  }, [dispatch]);

  const currentPlan = findCurrentPlan(plans, subscription);
  const currentIndex = currentPlan ? planOrderIndex(currentPlan.name) : -1;
  const cancelled = isCancelled(subscription);

  const applyPlanChange = (plan: Plan, cycle: BillingCycle, code: string | undefined) => {
    if (!subscription) return;
    const priceId = priceFor(plan, cycle)?.priceId;
    if (!priceId) return;
    switch (decidePlanChange(subscription.plan?.name ?? '', plan.name)) {
      case 'checkout':
        logSupportActivity('checkout_initiated');
        setSelectedPlan(plan);
        void dispatch(createCheckoutSession({ priceId, promoCode: code }));
        break;
      case 'confirm-cancel':
        setConfirmation({ isOpen: true, action: 'cancel', planName: plan.name });
        break;
      case 'confirm-update':
        setConfirmation({ isOpen: true, action: 'update', priceId, planName: plan.name });
        break;
      case 'open-seats':
        setSelectedPlan(plan);
        setSeatsOpen(true);
        break;
      case 'already-subscribed':
        toast.error('You are already subscribed to this plan');
    }
  };

  // "/upgrade?discount=CODE": once the plans are listed, the code goes with
  // every checkout from here, and the offer's plan is shown yearly.
  const proPlan = plans.find((plan) => plan.name === 'Pro');
  const [takenDiscount, setTakenDiscount] = useState<string | null>(null);
  if (discount !== null && plans.length > 0 && takenDiscount !== discount) {
    setTakenDiscount(discount);
    setPromoCode(discount);
    if (proPlan) setBillingCycle('yearly');
  }
  // Then, once the subscription is known, the offer is applied a single time;
  // the cycle and the code go as arguments, since the state set above may not
  // have been rendered yet.
  const discountApplied = useRef(false);
  const applyDiscount = useEffectEvent((plan: Plan, code: string) => applyPlanChange(plan, 'yearly', code));
  useEffect(() => {
    if (discount === null || !proPlan || !subscription || discountApplied.current) return;
    discountApplied.current = true;
    applyDiscount(proPlan, discount);
  }, [discount, proPlan, subscription]);

  const closeConfirmation = () => setConfirmation(CLOSED);
  const confirm = () => {
    if (confirmation.action === 'cancel') {
      dispatch(cancelSubscription())
        .unwrap()
        .then(() => logSupportActivity('subscription_cancelled'), ignore);
    } else if (confirmation.action === 'update' && confirmation.priceId) {
      const event = planMoveEvent(currentPlan?.name, confirmation.planName ?? '');
      dispatch(
        updateSubscription({
          basePriceId: confirmation.priceId,
          additionalPriceId: null,
          additionalUserCount: null,
          updateMode: 'UPDATE_BASE_PLAN',
        }),
      )
        .unwrap()
        .then(() => {
          if (event) logSupportActivity(event);
        }, ignore);
    }
  };
  const texts = confirmation.action ? CONFIRMATION_TEXTS[confirmation.action](confirmation.planName ?? '') : null;

  const contactAddress = `mailto:${settings.supportEmailAddress}`;
  const contactUs = (event: MouseEvent<HTMLAnchorElement>) => {
    event.preventDefault();
    void openExternalUrl(contactAddress);
  };

  const buttonLabel = (plan: Plan, current: boolean) => {
    if (isLoading && selectedPlan?.name === plan.name) return 'Loading...';
    if (current && cancelled) return 'Re-activate';
    return current ? 'Current' : 'Update';
  };

  return (
    <div className="upgrade-page">
      <div className="upgrade-page-content">
        <header className="upgrade-page-heading">
          <h1>Pricing</h1>
          <p>Choose the plan that works for you</p>
        </header>
        {error ? (
          <p className="upgrade-page-error" role="alert">
            Failed to load pricing plans. Please try again.
          </p>
        ) : null}
        <BillingCycleToggle value={billingCycle} onChange={setBillingCycle} disabled={isLoading} />
        {isPlansLoading ? (
          <p className="upgrade-page-loading">Loading pricing plans...</p>
        ) : (
          <div className="upgrade-page-cards">
            {plans.map((plan, position) => {
              const current = isCurrentForCycle(plan, billingCycle, subscription);
              return (
                <PricingCard
                  key={plan.id ?? plan.name}
                  plan={plan}
                  position={position}
                  cycle={billingCycle}
                  buttonLabel={buttonLabel(plan, current)}
                  buttonDisabled={isLoading || (current && !cancelled)}
                  buttonStyle={position === currentIndex && !cancelled ? 'secondary' : 'primary'}
                  onChoose={(chosen) => applyPlanChange(chosen, billingCycle, promoCode)}
                />
              );
            })}
          </div>
        )}
        <footer className="upgrade-page-footer">
          Need a custom plan?{' '}
          <a className="upgrade-page-contact" href={contactAddress} onClick={contactUs}>
            Contact Us
          </a>
        </footer>
        <FaqGrid
          items={faqItems}
          title="Frequently Asked Questions"
          subtitle="Everything you need to know about Brambleworth"
        />
      </div>
      <UserSeatsDialog
        isOpen={seatsOpen}
        closeModal={() => setSeatsOpen(false)}
        plan={selectedPlan}
        billingCycle={billingCycle}
        isUpdate
        updateMode="UPDATE_BASE_PLAN"
        currentSubscription={null}
      />
      <ConfirmationDialog
        isOpen={confirmation.isOpen}
        onClose={closeConfirmation}
        onConfirm={confirm}
        title={texts?.title ?? ''}
        message={texts?.message ?? ''}
        confirmText={texts?.confirmText}
        cancelText="Close"
        type={texts?.type}
      />
    </div>
  );
}
