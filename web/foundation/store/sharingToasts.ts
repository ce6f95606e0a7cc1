import { createListenerMiddleware } from '@reduxjs/toolkit';
import toast from 'react-hot-toast';
import { removeSharedUser, shareSpace } from '../api/spacesApi';
import type { FoundationState } from './state';

// Each sharing call with the toast of its success and the text of a failure without a message.
const sharingCalls = [
  [shareSpace, 'Invitation sent successfully', 'Failed to send invitation'],
  [removeSharedUser, 'User removed successfully', ''],
] as const;

/** The toasts of sharing a space and of taking someone off it, raised beside the reducers that record them. */
export function sharingToasts() {
  const listener = createListenerMiddleware();
  const startListening = listener.startListening.withTypes<FoundationState>();
  for (const [call, done, failed] of sharingCalls) {
    startListening({
      actionCreator: call.fulfilled,
      effect: (action, api) => {
        if (action.payload?.data?.sharingSetting && api.getOriginalState().spaces.currentSpace) toast.success(done);
      },
    });
    startListening({
      actionCreator: call.rejected,
      effect: (action) => {
        toast.error(action.error.message || failed);
      },
    });
  }
  return listener.middleware;
}
