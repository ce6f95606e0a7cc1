import { configureStore, type Reducer, type UnknownAction } from '@reduxjs/toolkit';
import { resetStore } from './resetStore';
import { sessionGuard } from './sessionGuard';
import { sharingToasts } from './sharingToasts';
import type { FoundationState } from './state';

/**
 * A store around the given root reducer, with what every store of the app
 * needs: sign-out's reset returns every key to its initial state, answers of
 * the signed-out session are dropped, and sharing raises its toasts. web/app
 * makes the page's store with it; tests make a fresh one each, optionally
 * preloaded.
 */
export function configureAppStore<S extends FoundationState>(
  reducer: Reducer<S, UnknownAction, Partial<S>>,
  preloadedState?: Partial<S>,
) {
  const resettable: Reducer<S, UnknownAction, Partial<S>> = (state, action) =>
    reducer(resetStore.match(action) ? undefined : state, action);
  return configureStore({
    reducer: resettable,
    preloadedState,
    middleware: (getDefaultMiddleware) => getDefaultMiddleware().prepend(sessionGuard(), sharingToasts()),
  });
}
