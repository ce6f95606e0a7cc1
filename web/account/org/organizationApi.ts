import { apiClient, createServiceThunk, servicePath } from '../../foundation/api';
import type { ListReply, UserProfile } from '../../foundation/records';
import { readListItems } from '../../foundation/records';
import { bodyText } from '../serviceBody';
import type {
  AddOrgMemberArgs,
  CreateOrganizationArgs,
  OrgEnvelope,
  OrgMember,
  Organization,
  UpdateOrgMemberArgs,
} from './orgTypes';

// Every call rejects with a text: the service's own (its `error`, or for the
// organisation read its `message`), else the call's fixed sentence. The slice
// reads that value, never Redux Toolkit's generic "Rejected".

/** The body's `data`, or the body itself when it carries none. */
function dataOrBody<T>(body: unknown): T {
  const data: unknown = body && typeof body === 'object' ? (body as OrgEnvelope<unknown>).data : undefined;
  return (data ?? body) as T;
}

/** A call of the table: its request, and the text it rejects with when that fails. */
function orgCall<Args, Result>(
  type: string,
  fallback: string,
  request: (args: Args) => Promise<Result>,
  member: 'error' | 'message' = 'error',
) {
  return createServiceThunk(type, async (args: Args, { rejectWithValue }) => {
    try {
      return await request(args);
    } catch (error) {
      return rejectWithValue(bodyText(error, member) ?? fallback);
    }
  });
}

export const createOrganization = orgCall(
  'organization/create',
  'Failed to create organization',
  async ({ payload }: CreateOrganizationArgs) =>
    (await apiClient.post<OrgEnvelope<Organization>>('/organization-profile', payload)).data?.data,
);

export const getOrganization = orgCall<void, Organization | null>(
  'organization/get',
  'Failed to fetch organization',
  // The service names this resource with its trailing slash.
  async () => (await apiClient.get<OrgEnvelope<Organization | null>>('/organization-profile/')).data?.data ?? null,
  'message',
);

export const getOrgMembers = orgCall<void, { members: OrgMember[] }>('members/get', 'Failed to fetch organization members', async () => {
  const body = (await apiClient.get<OrgEnvelope<OrgMember[]> | OrgMember[]>('/members/query')).data;
  return { members: readListItems(dataOrBody<ListReply<OrgMember>>(body)) };
});

export const getOrgMemberByOrgId = orgCall(
  'members/getByOrgId',
  'Failed to fetch organization member',
  async ({ orgId }: { orgId: string }) =>
    (await apiClient.get<OrgEnvelope<OrgMember | null>>(servicePath`/org/${orgId}/member`)).data?.data ?? null,
);

export const addOrgMember = orgCall(
  'members/add',
  'Failed to add member',
  async ({ userId, orgRoles, invitedBy }: AddOrgMemberArgs) =>
    dataOrBody<OrgMember>((await apiClient.post('/members', { userId, orgRoles, invitedBy })).data),
);

export const updateOrgMember = orgCall(
  'members/update',
  'Failed to update member',
  async ({ memberId, orgRoles, status }: UpdateOrgMemberArgs) =>
    dataOrBody<OrgMember>((await apiClient.put(servicePath`/members/${memberId}`, { orgRoles, status })).data),
);

export const removeOrgMember = orgCall('members/remove', 'Failed to remove member', async ({ memberId }: { memberId: string }) => {
  await apiClient.delete(servicePath`/members/${memberId}`);
  return { memberId };
});

export const organizationApi = {
  createOrganization,
  getOrganization,
  getOrgMembers,
  getOrgMemberByOrgId,
  addOrgMember,
  updateOrgMember,
  removeOrgMember,
};

/**
 * Finds another user's profile by e-mail address, for adding that user as a
 * member. Unlike the signed-in user's profile read, the answer never goes into
 * the store. The address is escaped as one path segment: typed text must not
 * turn this into a request for another path with the manager's token.
 */
export async function findUserByEmail(email: string): Promise<UserProfile & { id: string }> {
  const profile = (await apiClient.get<Partial<UserProfile> | undefined>(servicePath`/users/email/${email}`)).data;
  if (!profile || typeof profile.id !== 'string' || profile.id === '') throw new Error('No user with that e-mail address');
  return profile as UserProfile;
}
