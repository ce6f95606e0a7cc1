import { createAsyncThunk } from '@reduxjs/toolkit';
import toast from 'react-hot-toast';
import { apiClient } from '../../foundation/api';
import type { FoundationState } from '../../foundation/store';
import { logSupportActivity } from '../../foundation/support';
import { bodyText } from '../serviceBody';
import type {
  BillingEnvelope,
  CancelArgs,
  CheckoutArgs,
  CheckoutSession,
  PaymentHistoryArgs,
  Plan,
  SubscriptionStatus,
  UpdateArgs,
} from './billingTypes';
import type { BillingState } from './billingSlice';
import { leaveForProvider } from './providerAddress';

// Typed for the foundation's state with this folder's key as optional, so the
// header, which knows only the foundation's part, can dispatch the status read.
const createBillingThunk = createAsyncThunk.withTypes<{ state: FoundationState & { billing?: BillingState } }>();

function transportMessage(error: unknown): string | undefined {
  return error instanceof Error && error.message !== '' ? error.message : undefined;
}

export const getPlans = createBillingThunk('billing/getPlans', async () => {
  const response = await apiClient.get<BillingEnvelope<Plan[]>>('/billing/plans');
  return response.data?.data ?? [];
});

export const createCheckoutSession = createBillingThunk(
  'billing/createCheckoutSession',
  async ({ priceId, promoCode, additionalUserCount = 0 }: CheckoutArgs) => {
    const body = promoCode === undefined ? { priceId, additionalUserCount } : { priceId, promoCode, additionalUserCount };
    try {
      const response = await apiClient.post<BillingEnvelope<CheckoutSession>>('/billing/checkout', body);
      return response.data?.data ?? {};
    } catch (error) {
      toast.error(
        bodyText(error, 'error') ?? bodyText(error, 'message') ?? transportMessage(error) ?? 'Failed to create checkout session',
      );
      throw error;
    }
  },
);

export const getSubscriptionStatus = createBillingThunk('billing/getSubscriptionStatus', async (_: void, { getState }) => {
  const response = await apiClient.get<BillingEnvelope<SubscriptionStatus>>('/billing/subscription');
  const status = response.data?.data ?? {};
  // Decided here, from the slice as it stands just before this answer goes in:
  // the reducer that stores it stays free of side effects.
  if (!getState().billing?.subscription && status.subscription) logSupportActivity('subscription_created');
  return status;
});

/**
 * Sends a change of the subscription; either way the status is read again, and
 * the attempt shows exactly one toast: the success, or the service's message.
 */
async function changeSubscription(
  send: () => Promise<unknown>,
  rereadStatus: () => void,
  failureText: string,
): Promise<unknown> {
  try {
    const body = await send();
    rereadStatus();
    toast.success('Subscription updated successfully');
    return body;
  } catch (error) {
    toast.error(bodyText(error, 'message') ?? transportMessage(error) ?? failureText);
    rereadStatus();
    throw error;
  }
}

export const cancelSubscription = createBillingThunk(
  'billing/cancelSubscription',
  (args: CancelArgs | void, { dispatch }) =>
    changeSubscription(
      async () => (await apiClient.post('/billing/cancel', { cancelAtPeriodEnd: args?.cancelAtPeriodEnd ?? true })).data,
      () => void dispatch(getSubscriptionStatus()),
      'Failed to cancel subscription',
    ),
);

export const updateSubscription = createBillingThunk(
  'billing/updateSubscription',
  ({ basePriceId, additionalPriceId, additionalUserCount, updateMode }: UpdateArgs, { dispatch }) =>
    changeSubscription(
      async () =>
        // Absent members go as null: JSON would drop an undefined one.
        (
          await apiClient.post('/billing/update', {
            basePriceId: basePriceId ?? null,
            additionalPriceId: additionalPriceId ?? null,
            additionalUserCount: additionalUserCount ?? null,
            updateMode: updateMode ?? null,
          })
        ).data,
      () => void dispatch(getSubscriptionStatus()),
      'Failed to change subscription',
    ),
);

export const getPaymentHistory = createBillingThunk(
  'billing/getPaymentHistory',
  async (args: PaymentHistoryArgs | void) => {
    const { limit = 10, offset = 0 } = args ?? {};
    const response = await apiClient.get<BillingEnvelope<unknown>>('/billing/payments', { params: { limit, offset } });
    return response.data?.data;
  },
);

const PORTAL_FAILED = 'Failed to manage subscription';

/** Asks for a billing-portal visit and sends the window there. */
export async function openBillingPortal(): Promise<void> {
  let address: unknown;
  try {
    address = (await apiClient.post<BillingEnvelope<string>>('/billing/billingPortalSession')).data?.data;
  } catch {
    toast.error(PORTAL_FAILED);
    return;
  }
  leaveForProvider(address, PORTAL_FAILED);
}

export const billingApi = {
  getPlans,
  createCheckoutSession,
  getSubscriptionStatus,
  cancelSubscription,
  updateSubscription,
  getPaymentHistory,
};
