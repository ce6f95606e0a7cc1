import { useDispatch, useSelector } from 'react-redux';
import type { AppDispatch, RootState } from '../foundation/store';
import type { UserMetricsState } from './metrics/userMetricsSlice';

/** The store as web/home reads it: the shared slices and this folder's own. */
export type HomeState = Omit<RootState, 'userMetrics'> & { userMetrics: UserMetricsState };

export const useHomeDispatch = useDispatch.withTypes<AppDispatch>();
export const useHomeSelector = useSelector.withTypes<HomeState>();
