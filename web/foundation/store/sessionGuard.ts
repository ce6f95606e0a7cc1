import { isAsyncThunkAction, type Middleware } from '@reduxjs/toolkit';
import { resetStore } from './resetStore';

/**
 * Drops the answers of requests that were still on their way when the store
 * was reset. Sign-out resets the store while the signed-out account's requests
 * may not have settled; without this their late answers would refill the
 * store for whoever signs in next.
 */
export function sessionGuard(): Middleware {
  const inFlight = new Set<string>();
  const outlived = new Set<string>();
  return () => (next) => (action) => {
    if (resetStore.match(action)) {
      for (const requestId of inFlight) outlived.add(requestId);
      inFlight.clear();
      return next(action);
    }
    if (!isAsyncThunkAction(action)) return next(action);
    const { requestId, requestStatus } = action.meta;
    if (requestStatus === 'pending') {
      inFlight.add(requestId);
      return next(action);
    }
    if (outlived.delete(requestId)) return action;
    inFlight.delete(requestId);
    return next(action);
  };
}
