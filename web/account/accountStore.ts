import type { ThunkDispatch, UnknownAction } from '@reduxjs/toolkit';
import { useDispatch, useSelector } from 'react-redux';
import type { BillingState } from './billing/billingSlice';

/** The store keys this folder owns, as its screens and thunks see them. */
export interface AccountState {
  billing: BillingState;
}

export const useAccountDispatch = useDispatch.withTypes<ThunkDispatch<AccountState, unknown, UnknownAction>>();
export const useAccountSelector = useSelector.withTypes<AccountState>();
