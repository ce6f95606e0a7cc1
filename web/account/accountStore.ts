import type { ThunkDispatch, UnknownAction } from '@reduxjs/toolkit';
import { useDispatch, useSelector } from 'react-redux';
import type { FoundationState } from '../foundation/store';
import type { BillingState } from './billing/billingSlice';
import type { OrganizationState } from './org/organizationSlice';

/** The store as this folder's screens see it: the foundation's part and this folder's own keys. */
export interface AccountState extends FoundationState {
  billing: BillingState;
  organization: OrganizationState;
}

export const useAccountDispatch = useDispatch.withTypes<ThunkDispatch<AccountState, unknown, UnknownAction>>();
export const useAccountSelector = useSelector.withTypes<AccountState>();
