import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import DialogTitle from '@mui/material/DialogTitle';
import { useState } from 'react';
import toast from 'react-hot-toast';
import type { SubscriptionUpdateMode } from '../../foundation/records';
import { logSupportActivity } from '../../foundation/support';
import { useAccountDispatch } from '../accountStore';
import { createCheckoutSession, updateSubscription } from '../billing/billingApi';
import { cycleUnit, priceFor, type BillingCycle, type Plan, type Subscription } from '../billing/billingTypes';
import {
  canRemoveSeat,
  coveredSeats,
  extraSeatsPrice,
  seatsDialogMode,
  seatsRequest,
  seatsTotal,
  type SeatsInputs,
} from './seatsMath';

export interface UserSeatsDialogProps {
  isOpen: boolean;
  closeModal: () => void;
  plan: Plan | null;
  billingCycle: BillingCycle;
  isUpdate: boolean;
  updateMode?: SubscriptionUpdateMode;
  currentSubscription?: Subscription | null;
}

const plural = (count: number | undefined, one: string, many: string) => (count === 1 ? one : many);

function Introduction({ plan, cycle, subscription }: { plan: Plan | null; cycle: BillingCycle; subscription: Subscription | null }) {
  const unit = cycleUnit(cycle);
  if (subscription) {
    const current = subscription.plan;
    const limit = current?.userLimit ?? 0;
    return (
      <p className="user-seats-dialog-intro">
        {`You current plan is ${current?.name ?? ''}: $${priceFor(current, cycle)?.amount ?? 0} / ${unit}, up to ${limit} total ${plural(limit, 'user', 'users')}. You can add more user seats if you want.`}
      </p>
    );
  }
  const limit = plan?.userLimit ?? 0;
  return (
    <p className="user-seats-dialog-intro">
      <strong>
        {`You are about to checkout for the ${plan?.name ?? ''} Plan. $${priceFor(plan, cycle)?.amount ?? 0} per ${unit}, ${limit} ${plural(limit, 'seat', 'seats')} covered. You can add more user seats if you want.`}
      </strong>
    </p>
  );
}

/** Chooses the number of user seats for a plan change, a seats change or a checkout of the per-user plan. */
export function UserSeatsDialog({
  isOpen,
  closeModal,
  plan,
  billingCycle,
  isUpdate,
  updateMode,
  currentSubscription = null,
}: UserSeatsDialogProps) {
  const dispatch = useAccountDispatch();
  const mode = seatsDialogMode(isUpdate, updateMode);
  const [count, setCount] = useState(plan?.userLimit ?? 4);

  // Each opening starts from the seats paid (seats mode) or the seats the plan includes.
  const startingCount = mode === 'seats' && currentSubscription ? currentSubscription.userSeats : plan?.userLimit;
  const opening = isOpen ? startingCount : null;
  const [seenOpening, setSeenOpening] = useState<number | undefined | null>(null);
  if (opening !== seenOpening) {
    setSeenOpening(opening);
    if (opening !== null && opening !== undefined) setCount(opening);
  }

  const inputs: SeatsInputs = { mode, count, plan, cycle: billingCycle, subscription: currentSubscription };
  const unit = cycleUnit(billingCycle);

  const finish = () => {
    setCount(0);
    closeModal();
  };

  const submit = () => {
    const request = seatsRequest(inputs);
    if (request.kind === 'refuse') {
      toast.error(request.message);
      return;
    }
    if (request.kind === 'checkout') {
      logSupportActivity('checkout_initiated');
      void dispatch(createCheckoutSession(request.args));
    } else if (mode === 'plan-change') {
      dispatch(updateSubscription(request.args))
        .unwrap()
        .then(() => logSupportActivity('subscription_upgraded'))
        .catch(() => undefined);
    } else {
      void dispatch(updateSubscription(request.args));
    }
    finish();
  };

  return (
    <Dialog
      open={isOpen}
      onClose={closeModal}
      maxWidth="sm"
      fullWidth
      aria-labelledby="user-seats-dialog-title"
      className="user-seats-dialog"
    >
      <DialogTitle id="user-seats-dialog-title">Update Extra Seats</DialogTitle>
      <DialogContent dividers>
        <Introduction plan={plan} cycle={billingCycle} subscription={currentSubscription} />
        <div className="user-seats-dialog-counter">
          <button
            type="button"
            className="user-seats-dialog-step"
            aria-label="Remove a seat"
            disabled={!canRemoveSeat(count, plan)}
            onClick={() => setCount((value) => Math.max(1, value - 1))}
          >
            −
          </button>
          <span className="user-seats-dialog-count" aria-label="Seats">
            {count}
          </span>
          <button
            type="button"
            className="user-seats-dialog-step"
            aria-label="Add a seat"
            onClick={() => setCount((value) => value + 1)}
          >
            +
          </button>
        </div>
        <p className="user-seats-dialog-seat-price">{`$${plan?.pricePerUser?.[billingCycle] ?? 0} per user per ${unit}`}</p>
        {mode === 'seats' ? null : (
          <div className="user-seats-dialog-line">
            <span>{`${plan?.name ?? ''} Plan Subtotal`}</span>
            <span>{`$${priceFor(plan, billingCycle)?.amount ?? 0}`}</span>
          </div>
        )}
        <div className="user-seats-dialog-line">
          <span>Total User Seats</span>
          <span>
            {`${count} (${coveredSeats(inputs) ?? 0} Covered)`}{' '}
            <span className="user-seats-dialog-extra">{`+$${extraSeatsPrice(inputs)}`}</span>
          </span>
        </div>
        <div className="user-seats-dialog-line user-seats-dialog-line--total">
          <span>Total</span>
          <span>{`$${seatsTotal(inputs).toFixed(2)}`}</span>
        </div>
      </DialogContent>
      <DialogActions className="user-seats-dialog-actions">
        <Button variant="outlined" onClick={finish}>
          Back
        </Button>
        <Button variant="contained" autoFocus onClick={submit}>
          Update Subscription
        </Button>
      </DialogActions>
    </Dialog>
  );
}
