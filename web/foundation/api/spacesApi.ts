import type {
  ListReply,
  Playlist,
  ResourceMetadata,
  ResourceSummaryPage,
  SharingSetting,
  SharingSettingRequest,
  Space,
} from '../records';
import { apiClient } from './apiClient';
import { createServiceThunk } from './createServiceThunk';
import { serviceErrorText } from './serviceError';
import { servicePath } from './servicePath';

/** The playlist a link was taken from. */
export interface PlaylistSource {
  sourcePlaylistId: string;
  sourcePlaylistUrl: string;
}

/** A link as the space calls send it. */
export interface SpaceLink {
  title: string;
  url: string;
  metadata?: ResourceMetadata | PlaylistSource;
}

export interface CreateSpaceArgs {
  userId: string;
  data: {
    title: string;
    description: string;
    resources: SpaceLink[];
    createPlaylist?: boolean;
    playlistName?: string;
  };
}

export interface AddLinksArgs {
  spaceId: string;
  data: {
    resources: SpaceLink[];
    addMode: 'playlist' | 'individual';
    createPlaylist?: boolean;
    playlistName?: string;
  };
}

/** The space after links were added to it, with what the service did about analysing them. */
export interface AddLinksReply extends Space {
  addedCount?: number;
  /** Resources queued for automatic analysis. */
  autoAnalyzeIds?: string[];
  /** Resources left unanalysed because the day's quota is used up. */
  autoAnalyzeSkippedResourceIds?: string[];
  autoAnalyzeSkippedDueToQuota?: number;
}

export interface SharingReply {
  data?: { sharingSetting?: SharingSetting };
}

export interface AnalyzeSpaceReply {
  resources?: { resourceId: string; resourceMetadata?: ResourceMetadata };
}

export interface SharedSpacesReply {
  data?: Space[];
  pagination?: { page: number; limit: number; total: number; totalPages: number };
}

export interface SpaceSearchReply {
  data?: Space[];
}

export interface ExtractPlaylistReply {
  success: boolean;
  links: { url: string }[];
}

export const createSpace = createServiceThunk('spaces/', async ({ userId, data }: CreateSpaceArgs, { rejectWithValue }) => {
  const body: Record<string, unknown> = {
    userId,
    title: data.title,
    description: data.description,
    resources: data.resources,
  };
  if (data.createPlaylist !== undefined) body.createPlaylist = data.createPlaylist;
  if (data.playlistName !== undefined) body.playlistName = data.playlistName;
  try {
    return (await apiClient.post<Space>('/spaces', body)).data;
  } catch (error) {
    return rejectWithValue(serviceErrorText(error, 'Failed to create space'));
  }
});

export const shareSpace = createServiceThunk(
  'spaces/share',
  async ({ spaceId, sharingSetting }: { spaceId: string; sharingSetting: SharingSettingRequest }) =>
    (await apiClient.post<SharingReply>(servicePath`/spaces/${spaceId}/share`, { sharingSetting })).data,
);

export const getUserSpaces = createServiceThunk(
  'spaces/getUserSpaces',
  async ({ userId, page = 1, limit = 100, viewMode = 'all' }: { userId: string; page?: number; limit?: number; viewMode?: string }) =>
    (await apiClient.get<ListReply<Space>>(servicePath`/spaces/user/${userId}`, { params: { page, limit, viewMode } })).data,
);

export const getAllSearchableSpaces = createServiceThunk(
  'spaces/getAllSearchableSpaces',
  async ({ userId, viewMode = 'search' }: { userId: string; viewMode?: string }) =>
    (await apiClient.get<ListReply<Space>>(servicePath`/spaces/user/${userId}`, { params: { viewMode } })).data,
);

/** With a share token the space is read through its public link, signed in or not. */
export const getSpaceById = createServiceThunk('spaces/getSpaceById', async ({ spaceId, token }: { spaceId: string; token?: string }) => {
  const path = token ? servicePath`/public/spaces/${spaceId}/?token=${token}` : servicePath`/spaces/${spaceId}`;
  return (await apiClient.get<Space>(path)).data;
});

export const deleteSpace = createServiceThunk('spaces/deleteSpace', async ({ spaceId }: { spaceId: string }) => {
  await apiClient.delete(servicePath`/spaces/${spaceId}`);
  return spaceId;
});

export const updateSpace = createServiceThunk(
  'spaces/updateSpace',
  async ({ spaceId, data }: { spaceId: string; data: { title: string } | { resources: SpaceLink[] } }) =>
    (await apiClient.put<Space>(servicePath`/spaces/${spaceId}`, data)).data,
);

export const addLinks = createServiceThunk(
  'spaces/addLinks',
  async ({ spaceId, data }: AddLinksArgs) => (await apiClient.put<AddLinksReply>(servicePath`/spaces/${spaceId}/links`, data)).data,
);

/** Starts the analysis; its result arrives on the resource's progress stream. */
export const analyzeSpace = createServiceThunk(
  'spaces/analyzeSpace',
  async ({ spaceId, resourceId, forceUpdate = false }: { spaceId: string; resourceId: string; forceUpdate?: boolean }) =>
    (
      await apiClient.post<AnalyzeSpaceReply>(servicePath`/spaces/${spaceId}/analyze?resourceId=${resourceId}`, undefined, {
        params: { forceUpdate },
      })
    ).data,
);

export const removeSharedUser = createServiceThunk(
  'spaces/removeSharedUser',
  async ({ spaceId, email }: { spaceId: string; email: string }) =>
    (
      await apiClient.delete<SharingReply>(servicePath`/spaces/${spaceId}/shared-users`, {
        data: { email },
        headers: { 'Content-Type': 'application/json' },
      })
    ).data,
);

export const getPublicUrl = createServiceThunk(
  'spaces/getPublicUrl',
  async (spaceId: string) => (await apiClient.get<string>(servicePath`/spaces/${spaceId}/public`)).data,
);

export const getSharedSpaces = createServiceThunk(
  'spaces/getSharedSpaces',
  async ({ userId, page = 1, limit = 50 }: { userId: string; page?: number; limit?: number }) =>
    (await apiClient.get<SharedSpacesReply>(servicePath`/spaces/shared-with/${userId}`, { params: { page, limit } })).data,
);

// The path's spelling is the service's.
export async function updateSharedUserStatus(body: { email: string; status: string }): Promise<unknown> {
  return (await apiClient.put('/spaces/update/pendingInviatation', body)).data;
}

export const getUserResourceSummaries = createServiceThunk(
  'spaces/getUserResourceSummaries',
  async ({ userId, page = 1, limit = 50 }: { userId: string; page?: number; limit?: number }) =>
    (await apiClient.get<ResourceSummaryPage>(servicePath`/user/${userId}/resources`, { params: { page, limit } })).data,
);

export async function extractPlaylistLinks(url: string): Promise<ExtractPlaylistReply> {
  return (await apiClient.post<ExtractPlaylistReply>('/spaces/extract-playlist', { url })).data;
}

export const cloneSpace = createServiceThunk(
  'spaces/cloneSpace',
  async ({ spaceId, userId }: { spaceId: string; userId: string }, { rejectWithValue }) => {
    try {
      return (await apiClient.post<Space>(servicePath`/spaces/${spaceId}/clone`, { userId })).data;
    } catch (error) {
      return rejectWithValue(serviceErrorText(error, 'Failed to clone space'));
    }
  },
);

export const searchSpaces = createServiceThunk(
  'spaces/searchSpaces',
  async ({ userId, query, limit = 10 }: { userId: string; query: string; limit?: number }, { rejectWithValue }) => {
    try {
      return (await apiClient.post<SpaceSearchReply>('/spaces/search', { userId, query, limit })).data;
    } catch (error) {
      return rejectWithValue(serviceErrorText(error, 'Failed to search spaces'));
    }
  },
);

export async function listPlaylists(spaceId: string): Promise<Playlist[]> {
  const body = (await apiClient.get<Playlist[] | null>(servicePath`/spaces/${spaceId}/playlists`)).data;
  return body ?? [];
}

export async function getPlaylist(spaceId: string, playlistId: string): Promise<Playlist> {
  return (await apiClient.get<Playlist>(servicePath`/spaces/${spaceId}/playlists/${playlistId}`)).data;
}

export async function createPlaylist(spaceId: string, body: { name: string }): Promise<Playlist> {
  return (await apiClient.post<Playlist>(servicePath`/spaces/${spaceId}/playlists`, body)).data;
}

export async function updatePlaylist(spaceId: string, playlistId: string, body: { name: string }): Promise<Playlist> {
  return (await apiClient.patch<Playlist>(servicePath`/spaces/${spaceId}/playlists/${playlistId}`, body)).data;
}

export async function deletePlaylist(spaceId: string, playlistId: string): Promise<void> {
  await apiClient.delete(servicePath`/spaces/${spaceId}/playlists/${playlistId}`);
}

export async function addResourcesToPlaylist(spaceId: string, playlistId: string, resourceIds: string[]): Promise<unknown> {
  return (await apiClient.post(servicePath`/spaces/${spaceId}/playlists/${playlistId}/resources`, { resourceIds })).data;
}

export async function removeResourceFromPlaylist(spaceId: string, playlistId: string, resourceId: string): Promise<void> {
  await apiClient.delete(servicePath`/spaces/${spaceId}/playlists/${playlistId}/resources/${resourceId}`);
}

/** Accepts an invitation for a user id or an e-mail address; the one without a value stays out of the body. */
export async function acceptSpaceInvitation(spaceId: string, userId: string | undefined, userEmail: string | undefined): Promise<unknown> {
  try {
    return (await apiClient.post(servicePath`/spaces/${spaceId}/accept-invitation`, { userId, userEmail })).data;
  } catch (error) {
    if (error instanceof Error) throw error;
    throw new Error('An unknown error occurred while accepting the space invitation', { cause: error });
  }
}
