import type { MemorySections } from '../records';
import { apiClient } from './apiClient';
import { createServiceThunk } from './createServiceThunk';
import { servicePath } from './servicePath';

export interface PostsReply {
  data?: MemorySections;
}

export interface LearningMemoryUpdate {
  memoryId: string;
  signalUsefulness?: string;
  learningStatus?: string;
}

/** With an access token (public pages) the posts are read through the space's public link. */
export const getPostsBySpaceIdResourceId = createServiceThunk(
  'memory/getPostsBySpaceIdResourceId',
  async ({ spaceId, resourceId, accessToken }: { spaceId: string; resourceId: string; accessToken?: string }) => {
    const path = accessToken
      ? servicePath`/posts/public/space/${spaceId}/${resourceId}/?token=${accessToken}`
      : servicePath`/posts/space/${spaceId}/${resourceId}`;
    return (await apiClient.get<PostsReply>(path)).data;
  },
);

export const updateLearningMemory = createServiceThunk(
  'memory/updateLearningMemory',
  async ({ memoryId, signalUsefulness, learningStatus }: LearningMemoryUpdate) => {
    const body: Record<string, string> = {};
    if (signalUsefulness !== undefined) body.signalUsefulness = signalUsefulness;
    if (learningStatus !== undefined) body.learningStatus = learningStatus;
    return (await apiClient.patch(servicePath`/memory/${memoryId}`, body)).data;
  },
);
