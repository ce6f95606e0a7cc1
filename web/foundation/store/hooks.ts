import { useDispatch, useSelector, useStore } from 'react-redux';
import type { Store } from '@reduxjs/toolkit';
import type { FoundationDispatch, FoundationState } from './state';

// Typed for the foundation's keys; a feature folder that reads its own keys
// types its hooks the same way for FoundationState and its own state.
export const useAppDispatch = useDispatch.withTypes<FoundationDispatch>();
export const useAppSelector = useSelector.withTypes<FoundationState>();
export const useAppStore = useStore.withTypes<Store<FoundationState>>();
