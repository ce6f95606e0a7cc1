import type { SerializedError } from '@reduxjs/toolkit';

interface RejectedLike {
  payload?: unknown;
  error: SerializedError;
}

/**
 * What a slice records for a rejected thunk: the value it rejected with (the
 * service's text), else the transport error's message, else the slice's own
 * sentence. Thunks that reject with a value carry Redux Toolkit's generic
 * "Rejected" as their error message, so the value must be read first.
 */
export function rejectionText(action: RejectedLike, fallback: string): string {
  if (typeof action.payload === 'string' && action.payload !== '') return action.payload;
  if (action.payload === undefined && action.error.message) return action.error.message;
  return fallback;
}
