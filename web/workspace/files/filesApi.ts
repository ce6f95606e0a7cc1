import { createAsyncThunk } from '@reduxjs/toolkit';
import { apiClient, servicePath } from '../../foundation/api';
import type { ExtractionRecord, FileListReply, FileType, PreviewUrlReply } from './types';

export interface UploadFileArgs {
  files: Blob[];
  fileType: FileType;
  entityId: string;
  entityName: string;
  userResourceId: string;
}

export interface FileListArgs {
  userResourceId: string;
  /** The public page's share token; empty or absent means the signed-in path. */
  accessToken?: string;
}

export interface PreviewUrlArgs {
  fileId: string;
  accessToken?: string;
}

/** Set on a list answer that arrived after its resource was closed, so the slice leaves the open one's list alone. */
export interface FileListMeta {
  staleResource: boolean;
}

interface OpenResourceState {
  resources: { currentResource: { id: string } | null };
}

export const uploadFile = createAsyncThunk('files/uploadFile', async (args: UploadFileArgs) => {
  const form = new FormData();
  // No file name of ours: the part is named by the field alone.
  for (const blob of args.files) form.append('file', blob);
  form.append('fileType', args.fileType);
  form.append('entityId', args.entityId);
  form.append('entityName', args.entityName);
  if (args.userResourceId) form.append('userResourceId', args.userResourceId);
  // The client sets the multipart content type with its boundary.
  return (await apiClient.post<unknown>('/uploadFile', form)).data;
});

export const getResourceByExtractionId = createAsyncThunk(
  'resources/getByExtractionId',
  async (extractionId: string) => (await apiClient.get<ExtractionRecord>(servicePath`/resources/by-extraction/${extractionId}`)).data,
);

export const getFilesByResourceId = createAsyncThunk<FileListReply, FileListArgs, { state: OpenResourceState; fulfilledMeta: FileListMeta }>(
  'files/getByResourceId',
  async ({ userResourceId, accessToken }, { getState, fulfillWithValue }) => {
    const path = accessToken
      ? servicePath`/getFiles/public/${userResourceId}/?token=${accessToken}`
      : servicePath`/getFiles/${userResourceId}`;
    const reply = (await apiClient.get<FileListReply>(path)).data;
    // A slow list, or the relist after an upload, may land once another resource is open.
    const open = getState().resources.currentResource?.id;
    return fulfillWithValue(reply, { staleResource: open !== userResourceId });
  },
);

/** The address of a stored file's picture, asked without the slice: the gallery's thumbnails leave the viewer's address alone. */
export async function requestPreviewFileUrl({ fileId, accessToken }: PreviewUrlArgs): Promise<PreviewUrlReply> {
  const path = accessToken
    ? servicePath`/file/previewUrl/public/${fileId}/?token=${accessToken}`
    : servicePath`/file/previewUrl/${fileId}`;
  return (await apiClient.get<PreviewUrlReply>(path)).data;
}

export const getPreviewFileUrl = createAsyncThunk('/files/getPreviewUrl', requestPreviewFileUrl);

export const deleteFile = createAsyncThunk(
  'file/deleteFile',
  async ({ fileId }: { fileId: string }) => (await apiClient.delete<unknown>(servicePath`/deleteFile?id=${fileId}`)).data,
);
