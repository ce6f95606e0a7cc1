import type { RecentResource, Resource, ResourceAnalysis } from '../records';
import { apiClient } from './apiClient';
import { createServiceThunk } from './createServiceThunk';
import { servicePath } from './servicePath';

export interface RecentResourcesArgs {
  limit?: number;
  shuffle?: boolean;
  spaceIds?: string[];
}

export interface UpdateUserMapArgs {
  spaceId: string;
  analysisId: string;
  nodeLocation: Record<string, unknown>;
  value: string;
  mapType: string;
}

export interface UpdateUserMapReply {
  message?: string;
  map?: { mapData?: ResourceAnalysis['hierarchy'] };
  isNewVersion?: boolean;
}

export const updateResource = createServiceThunk(
  'resources/updateResource',
  async ({ resourceId, updates }: { resourceId: string; updates: Partial<Resource> }) =>
    (await apiClient.put<Resource>(servicePath`/resources/${resourceId}`, updates)).data,
);

export const deleteResource = createServiceThunk('resources/deleteResource', async (resourceId: string) => {
  await apiClient.delete(servicePath`/resources/${resourceId}`);
  return { resourceId };
});

export const getRecentResources = createServiceThunk(
  'resources/getRecent',
  async ({ limit = 10, shuffle = false, spaceIds }: RecentResourcesArgs = {}) => {
    const params: Record<string, unknown> = { limit, shuffle };
    if (spaceIds) params.spaceIds = spaceIds.join(',');
    return (await apiClient.get<RecentResource[]>('/resources/recent', { params })).data;
  },
);

export const updateUserMap = createServiceThunk(
  'resources/updateUserMap',
  async ({ spaceId, analysisId, nodeLocation, value, mapType }: UpdateUserMapArgs): Promise<UpdateUserMapReply> => {
    const body = { spaceId, analysis_id: analysisId, nodeLocation, value, mapType };
    const { message, map, isNewVersion } = (await apiClient.put<UpdateUserMapReply>(servicePath`/maps/${analysisId}`, body)).data;
    return { message, map, isNewVersion };
  },
);
