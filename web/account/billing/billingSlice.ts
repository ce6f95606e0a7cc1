import { createSlice, isFulfilled, isPending, type SerializedError } from '@reduxjs/toolkit';
import {
  cancelSubscription,
  createCheckoutSession,
  getPaymentHistory,
  getPlans,
  getSubscriptionStatus,
  updateSubscription,
} from './billingApi';
import type { CheckoutSession, Plan, Subscription } from './billingTypes';

export interface BillingState {
  subscription: Subscription | null;
  /** In the order the service gives them. */
  availablePlans: Plan[];
  /** Stored as received. */
  paymentHistory: unknown;
  /** The answer of the last checkout; nothing clears it during a page's life. */
  checkoutSession: CheckoutSession | null;
  /** A billing call other than the plan list is running; one flag for all of them. */
  isLoading: boolean;
  isPlansLoading: boolean;
  error: string | null;
  /** The status answer's usage member, stored as received. */
  usage: unknown;
}

const initialState: BillingState = {
  subscription: null,
  availablePlans: [],
  paymentHistory: [],
  checkoutSession: null,
  isLoading: false,
  isPlansLoading: false,
  error: null,
  usage: null,
};

function failure(error: SerializedError, fallback: string): string {
  return error.message || fallback;
}

// The calls that share `isLoading`, each with the text a failure without a message records.
const loadingCalls = [
  [createCheckoutSession, 'Failed to create checkout session'],
  [getSubscriptionStatus, 'Failed to fetch subscription status'],
  [cancelSubscription, 'Failed to cancel subscription'],
  [updateSubscription, 'Failed to change subscription'],
  [getPaymentHistory, 'Failed to fetch payment history'],
] as const;
const loadingThunks = [createCheckoutSession, getSubscriptionStatus, cancelSubscription, updateSubscription, getPaymentHistory] as const;

const billingSlice = createSlice({
  name: 'billing',
  initialState,
  reducers: {},
  extraReducers: (builder) => {
    builder
      .addCase(getPlans.pending, (state) => {
        state.isPlansLoading = true;
        state.error = null;
      })
      .addCase(getPlans.fulfilled, (state, action) => {
        state.isPlansLoading = false;
        state.error = null;
        state.availablePlans = action.payload;
      })
      .addCase(getPlans.rejected, (state, action) => {
        state.isPlansLoading = false;
        state.error = failure(action.error, 'Failed to fetch available plans');
      })
      .addCase(createCheckoutSession.fulfilled, (state, action) => {
        state.checkoutSession = action.payload;
      })
      .addCase(getSubscriptionStatus.fulfilled, (state, action) => {
        state.subscription = action.payload.subscription ?? null;
        state.usage = action.payload.usage ?? null;
      })
      // A change's reply stands as the subscription until the status read that follows it answers.
      .addCase(cancelSubscription.fulfilled, (state, action) => {
        state.subscription = action.payload as Subscription;
      })
      .addCase(updateSubscription.fulfilled, (state, action) => {
        state.subscription = action.payload as Subscription;
      })
      .addCase(getPaymentHistory.fulfilled, (state, action) => {
        state.paymentHistory = action.payload;
      });
    builder
      .addMatcher(isPending(...loadingThunks), (state) => {
        state.isLoading = true;
        state.error = null;
      })
      .addMatcher(isFulfilled(...loadingThunks), (state) => {
        state.isLoading = false;
        state.error = null;
      });
    for (const [thunk, text] of loadingCalls) {
      builder.addMatcher(thunk.rejected.match, (state, action) => {
        state.isLoading = false;
        state.error = failure(action.error, text);
      });
    }
  },
});

export const billingReducer = billingSlice.reducer;

type WithBilling = { billing: BillingState };

export const selectSubscription = (state: WithBilling) => state.billing.subscription;
export const selectAvailablePlans = (state: WithBilling) => state.billing.availablePlans;
export const selectPaymentHistory = (state: WithBilling) => state.billing.paymentHistory;
export const selectCheckoutSession = (state: WithBilling) => state.billing.checkoutSession;
export const selectBillingLoading = (state: WithBilling) => state.billing.isLoading;
export const selectBillingError = (state: WithBilling) => state.billing.error;
export const selectPlansLoading = (state: WithBilling) => state.billing.isPlansLoading;
