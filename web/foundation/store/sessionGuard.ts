import { isAsyncThunkAction, type Middleware } from '@reduxjs/toolkit';
import { resetStore } from './resetStore';

/**
 * Drops the answers of requests that started before the last reset. Sign-out
 * resets the store while the signed-out account's requests may still be on
 * their way; without this their late answers would refill the store for
 * whoever signs in next.
 */
export function sessionGuard(): Middleware {
  let session = 0;
  const startedIn = new Map<string, number>();
  return () => (next) => (action) => {
    if (resetStore.match(action)) {
      session += 1;
      startedIn.clear();
      return next(action);
    }
    if (!isAsyncThunkAction(action)) return next(action);
    const { requestId, requestStatus } = action.meta;
    if (requestStatus === 'pending') {
      startedIn.set(requestId, session);
      return next(action);
    }
    const started = startedIn.get(requestId);
    startedIn.delete(requestId);
    return started === session ? next(action) : action;
  };
}
