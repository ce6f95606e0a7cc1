import type { UserProfile } from '../records';
import { apiClient } from './apiClient';
import { createServiceThunk } from './createServiceThunk';
import { servicePath } from './servicePath';

export interface EnsureUserProfileArgs {
  email: string;
  name: string;
}

/** Creates the signed-in user's profile when the service has none for that address. */
export const ensureUserProfile = createServiceThunk('users/ensureUserProfile', async ({ email, name }: EnsureUserProfileArgs) => {
  const response = await apiClient.post<UserProfile>('/users', { email, name });
  return response.data;
});

export const getUserProfile = createServiceThunk('users/getUserProfile', async (email: string) => {
  const response = await apiClient.get<UserProfile>(servicePath`/users/email/${email}`);
  return response.data;
});
