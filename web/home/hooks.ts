import { useDispatch, useSelector, useStore } from 'react-redux';
import type { Store, ThunkDispatch, UnknownAction } from '@reduxjs/toolkit';
import type { FoundationState } from '../foundation/store';
import type { UserMetricsState } from './metrics/userMetricsSlice';

/** The store as web/home reads it: the foundation's slices and this folder's own. */
export interface HomeState extends FoundationState {
  userMetrics: UserMetricsState;
}

export type HomeDispatch = ThunkDispatch<HomeState, unknown, UnknownAction>;

export const useHomeDispatch = useDispatch.withTypes<HomeDispatch>();
export const useHomeSelector = useSelector.withTypes<HomeState>();
export const useHomeStore = useStore.withTypes<Store<HomeState>>();
