import Button from '@mui/material/Button';
import { useCallback, useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccountDispatch, useAccountSelector } from '../accountStore';
import { getPaymentHistory, getPlans, getSubscriptionStatus, openBillingPortal } from '../billing/billingApi';
import { selectAvailablePlans, selectBillingError, selectPlansLoading, selectSubscription } from '../billing/billingSlice';
import type { Subscription } from '../billing/billingTypes';
import { UserSeatsDialog } from '../seats/UserSeatsDialog';
import { seatFigures, subscriptionCycle } from './billingFigures';

/** Nothing asked for yet: differs from every plan name, the missing one included. */
const NOT_REQUESTED = Symbol('not requested');

function SeatsBand({ subscription, onUpdateSeats }: { subscription: Subscription; onUpdateSeats: () => void }) {
  const { total, active, available, fillPercent } = seatFigures(subscription);
  return (
    <div className="billing-settings-seats">
      <div className="billing-settings-seats-header">
        <span>{`Total User Seats (${total})`}</span>
        <Button variant="contained" size="small" onClick={onUpdateSeats}>
          Update Seats
        </Button>
      </div>
      <div
        className="billing-settings-seats-bar"
        role="meter"
        aria-label="Seats in use"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={fillPercent}
      >
        <div className="billing-settings-seats-fill" style={{ width: `${fillPercent}%` }} />
      </div>
      <div className="billing-settings-seats-figures">
        <span>
          Active Users: <strong>{active}</strong>
        </span>
        <span>
          Available Seats: <strong>{available}</strong>
        </span>
      </div>
    </div>
  );
}

/** The subscription's plan, the way to the billing portal and the seats. */
export function BillingSettings() {
  const dispatch = useAccountDispatch();
  const navigate = useNavigate();
  const subscription = useAccountSelector(selectSubscription);
  const plans = useAccountSelector(selectAvailablePlans);
  const isPlansLoading = useAccountSelector(selectPlansLoading);
  const error = useAccountSelector(selectBillingError);
  const [seatsOpen, setSeatsOpen] = useState(false);
  // Until a status read of this section settles, a missing subscription may still be on its way.
  const [statusSettled, setStatusSettled] = useState(false);
  // The slice's error goes with whichever billing call settled last, so a
  // failed status read would vanish as soon as the payments answered; this
  // section keeps its own until a read succeeds.
  const [statusError, setStatusError] = useState<string | null>(null);

  const readStatus = useCallback(() => {
    void dispatch(getSubscriptionStatus()).then((action) => {
      setStatusSettled(true);
      setStatusError(getSubscriptionStatus.rejected.match(action) ? (action.error.message ?? 'Failed to fetch subscription status') : null);
    });
  }, [dispatch]);

  const planName = subscription?.plan?.name;
  const requestedFor = useRef<string | undefined | typeof NOT_REQUESTED>(NOT_REQUESTED);
  useEffect(() => {
    if (requestedFor.current === planName) return;
    requestedFor.current = planName;
    readStatus();
    void dispatch(getPaymentHistory({ limit: 10, offset: 0 }));
  }, [dispatch, readStatus, planName]);

  // The cycle comes from the plan list, which this section loads when no other screen has.
  const plansRequested = useRef(false);
  useEffect(() => {
    if (plansRequested.current || plans.length > 0 || isPlansLoading) return;
    plansRequested.current = true;
    void dispatch(getPlans());
  }, [dispatch, plans.length, isPlansLoading]);

  const retry = () => {
    setStatusSettled(false);
    setStatusError(null);
    readStatus();
  };

  const failure = error ?? statusError;
  if (failure) {
    return (
      <section className="billing-settings">
        <p className="billing-settings-error">{`Failed to load billing information: ${failure}`}</p>
        <Button variant="contained" onClick={retry}>
          Retry
        </Button>
      </section>
    );
  }

  if (!subscription) {
    return (
      <section className="billing-settings">
        {statusSettled ? (
          <div className="billing-settings-card">
            <p>No subscription yet.</p>
            <Button variant="contained" onClick={() => navigate('/upgrade')}>
              Update Plan
            </Button>
          </div>
        ) : (
          <p className="billing-settings-loading">Loading billing information...</p>
        )}
      </section>
    );
  }

  const plan = subscription.plan;
  const monthly = plan?.monthly_price?.amount;
  const cancelled = (subscription.status ?? '').toLowerCase().includes('cancel');
  return (
    <section className="billing-settings">
      <div className="billing-settings-card">
        <div className="billing-settings-plan">
          <h2>
            {plan?.name ?? ''}{' '}
            <span className="billing-settings-status">{subscription.status ?? ''}</span>
          </h2>
          <Button variant="contained" onClick={() => navigate('/upgrade')}>
            {cancelled ? 'Re-activate Plan' : 'Update Plan'}
          </Button>
        </div>
        <div className="billing-settings-price-row">
          {monthly !== undefined && <p className="billing-settings-price">{`$${monthly}/month`}</p>}
          {subscription.id && (
            <Button variant="outlined" className="billing-settings-manage" onClick={() => void openBillingPortal()}>
              Manage Subscription
            </Button>
          )}
        </div>
        <SeatsBand subscription={subscription} onUpdateSeats={() => setSeatsOpen(true)} />
      </div>
      <UserSeatsDialog
        isOpen={seatsOpen}
        closeModal={() => setSeatsOpen(false)}
        plan={plan ?? null}
        billingCycle={subscriptionCycle(plans, subscription)}
        isUpdate
        updateMode="UPDATE_USER_SEATS"
        currentSubscription={subscription}
      />
    </section>
  );
}
