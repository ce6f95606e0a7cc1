import { createListenerMiddleware } from '@reduxjs/toolkit';
import toast from 'react-hot-toast';
import { removeSharedUser, shareSpace } from '../api/spacesApi';
import type { RootState } from './rootReducer';

/** The toasts of sharing a space and of taking someone off it, raised beside the reducers that record them. */
export function sharingToasts() {
  const listener = createListenerMiddleware();
  const startListening = listener.startListening.withTypes<RootState>();

  startListening({
    actionCreator: shareSpace.fulfilled,
    effect: (action, api) => {
      if (action.payload?.data?.sharingSetting && api.getOriginalState().spaces.currentSpace) {
        toast.success('Invitation sent successfully');
      }
    },
  });
  startListening({
    actionCreator: shareSpace.rejected,
    effect: (action) => {
      toast.error(action.error.message || 'Failed to send invitation');
    },
  });
  startListening({
    actionCreator: removeSharedUser.fulfilled,
    effect: (action, api) => {
      if (action.payload?.data?.sharingSetting && api.getOriginalState().spaces.currentSpace) {
        toast.success('User removed successfully');
      }
    },
  });
  startListening({
    actionCreator: removeSharedUser.rejected,
    effect: (action) => {
      toast.error(action.error.message ?? '');
    },
  });
  return listener.middleware;
}
