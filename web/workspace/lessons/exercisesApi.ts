import axios from 'axios';
import toast from 'react-hot-toast';
import { apiClient, createServiceThunk, servicePath } from '../../foundation/api';
import type { Exercise } from './exerciseRecords';
import { setLoader } from './setLoader';

/** The exercise service's own error text (its body's `message`), else the operation's sentence. */
function exerciseErrorText(error: unknown, fallback: string): string {
  const body: unknown = axios.isAxiosError(error) ? error.response?.data : undefined;
  if (body && typeof body === 'object' && 'message' in body && typeof body.message === 'string' && body.message !== '') return body.message;
  return fallback;
}

export const DELETE_FAILED = 'Failed to delete exercise';
export const UPDATE_FAILED = 'Failed to update exercise';

/** Resolves with the ids when the service answered with a body, with nothing otherwise. */
export const deleteExercise = createServiceThunk(
  'exercises/delete',
  async ({ exerciseId, branchId }: { exerciseId: string; branchId: string }, { rejectWithValue }) => {
    try {
      const answer = await apiClient.delete(servicePath`/exercise/${exerciseId}`);
      if (answer.data === undefined || answer.data === '') return undefined;
      toast.success('Exercise deleted successfully');
      return { exerciseId, branchId };
    } catch (error) {
      const text = exerciseErrorText(error, DELETE_FAILED);
      toast.error(text);
      return rejectWithValue(text);
    }
  },
);

export const updateExercise = createServiceThunk(
  'exercises/update',
  async ({ exerciseId, title, content }: { exerciseId: string; title?: string; content: string }, { dispatch, rejectWithValue }) => {
    dispatch(setLoader(true));
    try {
      const answer = await apiClient.patch<{ data?: Exercise }>(servicePath`/exercise/${exerciseId}`, { title, content });
      toast.success('Exercise updated successfully');
      return answer.data?.data;
    } catch (error) {
      const text = exerciseErrorText(error, UPDATE_FAILED);
      toast.error(text);
      return rejectWithValue(text);
    } finally {
      dispatch(setLoader(false));
    }
  },
);
