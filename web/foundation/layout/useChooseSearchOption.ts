import { useCallback } from 'react';
import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { createSpace } from '../api/spacesApi';
import { useAppDispatch, useAppSelector } from '../store/hooks';
import { selectCurrentUser } from '../store/selectors';
import { setSearchQuery } from '../store/spacesSlice';
import type { SpaceSearchOption } from './spaceSearch';

function rejectionMessage(rejection: unknown): string {
  if (typeof rejection === 'string' && rejection) return rejection;
  if (rejection instanceof Object && 'message' in rejection && typeof rejection.message === 'string' && rejection.message) {
    return rejection.message;
  }
  return 'Failed to create space';
}

/** What choosing a search option does: open the space or resource, or create a space named after the text. */
export function useChooseSearchOption(): (option: SpaceSearchOption) => Promise<void> {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const userId = useAppSelector(selectCurrentUser)?.id;

  return useCallback(
    async (option: SpaceSearchOption) => {
      dispatch(setSearchQuery(''));
      if (option.type === 'space') {
        navigate(`/open-space/${option.id}`);
      } else if (option.type === 'resource' && option.spaceId) {
        navigate(`/open-space/${option.spaceId}/${option.id}`);
      } else if (option.type === 'create_space' && option.searchQuery?.trim() && userId) {
        const title = option.searchQuery;
        try {
          const space = await dispatch(createSpace({ userId, data: { title, description: '', resources: [] } })).unwrap();
          dispatch(setSearchQuery(''));
          if (space?.id) {
            toast.success(`Created space "${title}"`);
            navigate(`/create-space?spaceId=${space.id}`);
          }
        } catch (rejection) {
          // The typed name comes back, so the user can try again without typing it anew.
          dispatch(setSearchQuery(title));
          toast.error(rejectionMessage(rejection));
        }
      }
    },
    [dispatch, navigate, userId],
  );
}
