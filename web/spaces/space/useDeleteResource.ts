import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { deleteResource, getSpaceById } from '../../foundation/api';
import type { Resource } from '../../foundation/records';
import { useAppDispatch } from '../../foundation/store';

interface DeleteResourceInput {
  spaceId: string;
  homePath: string;
  currentResource: Resource | null;
}

/** Deletes a resource of the space (the owner's action), reloads the space and leaves a deleted open resource for the home. */
export function useDeleteResource({ spaceId, homePath, currentResource }: DeleteResourceInput) {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  return async (resourceId: string | undefined): Promise<void> => {
    if (!resourceId) return;
    try {
      await dispatch(deleteResource(resourceId)).unwrap();
      toast.success('Resource deleted');
      await dispatch(getSpaceById({ spaceId })).unwrap();
      if (currentResource?.id === resourceId) navigate(homePath);
    } catch {
      toast.error('Failed to delete resource');
    }
  };
}
