// @vitest-environment node
import { combineReducers, configureStore } from '@reduxjs/toolkit';
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { startStandin, type Standin } from '../../standin/server';
import type { PendingSnapshot } from './types';

// The snapshot calls go through the real client and real axios to the
// stand-in service, which logs each raw request and keeps what it stored.

const session = vi.hoisted(() => ({ token: '', origin: '' }));

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: async () => session.token }));
vi.mock('../../foundation/config/settings', () => ({
  get settings() {
    return { apiOrigin: session.origin };
  },
}));

type Files = typeof import('./filesApi') & typeof import('./snapshotsSlice') & typeof import('../../foundation/store');

let standin: Standin;
let files: Files;

beforeAll(async () => {
  standin = await startStandin({ port: 0, progressStepMs: 1 });
  session.origin = standin.origin;
  files = { ...(await import('../../foundation/store')), ...(await import('./filesApi')), ...(await import('./snapshotsSlice')) };
});

afterAll(() => standin.close());

beforeEach(() => {
  standin.state.reset();
  session.token = standin.state.accounts.sessionFor('demo@brambleworth.test');
});

function makeStore() {
  return configureStore({ reducer: combineReducers({ resources: files.resourceReducer, snapshots: files.snapshotsReducer }) });
}

type Store = ReturnType<typeof makeStore>;

function openResource(store: Store, id: string) {
  store.dispatch(files.setCurrentResource({ id, link: `https://example.org/${id}` }));
}

function lastRequest() {
  return standin.state.log[standin.state.log.length - 1];
}

function makePublic(spaceId: string, token: string) {
  const space = standin.state.db.spaces.get(spaceId)!;
  space.sharingSetting.isPublic = true;
  space.publicToken = token;
}

const jpeg = (text: string) => new Blob([text], { type: 'image/jpeg' });

async function upload(store: ReturnType<typeof makeStore>, args: Partial<Parameters<Files['uploadFile']>[0]> = {}) {
  return store.dispatch(
    files.uploadFile({ files: [jpeg('one')], fileType: 'screenshot', entityId: 'user-demo', entityName: 'Demo Learner', userResourceId: 'res-gd-page', ...args }),
  );
}

describe('uploading snapshots', () => {
  it.each([
    { name: 'every field', args: {}, parts: ['file', 'file', 'fileType', 'entityId', 'entityName', 'userResourceId'] },
    { name: 'no resource id', args: { userResourceId: '' }, parts: ['file', 'file', 'fileType', 'entityId', 'entityName'] },
  ])('sends one file part per blob in order, then the fields: $name', async ({ args, parts }) => {
    const action = await upload(makeStore(), { files: [jpeg('first'), jpeg('second')], ...args });
    expect(action.type).toBe('files/uploadFile/fulfilled');
    const [sent] = standin.state.db.uploads;
    expect(sent.map((p) => p.name)).toEqual(parts);
    expect(sent.slice(0, 2).map((p) => p.data.toString())).toEqual(['first', 'second']);
    expect(lastRequest().headers['content-type']).toMatch(/^multipart\/form-data; boundary=/);
  });

  it('sends an unknown uploader as empty fields rather than leaving them out', async () => {
    await upload(makeStore(), { entityId: '', entityName: '' });
    const fields = Object.fromEntries(standin.state.db.uploads[0].filter((p) => p.name !== 'file').map((p) => [p.name, p.data.toString()]));
    expect(fields).toEqual({ fileType: 'screenshot', entityId: '', entityName: '', userResourceId: 'res-gd-page' });
  });

  it('stores the bytes it was sent, served back at the address the service hands out', async () => {
    const store = makeStore();
    openResource(store, 'res-gd-page');
    const bytes = new Uint8Array([0xff, 0xd8, 0x00, 0x80, 0xfe, 0xff, 0xd9]);
    await upload(store, { files: [new Blob([bytes], { type: 'image/jpeg' })] });
    await store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page' }));
    const [file] = files.selectStoredSnapshots(store.getState());
    await store.dispatch(files.getPreviewFileUrl({ fileId: file.id }));
    const answer = await fetch(store.getState().snapshots.previewUrl);
    expect(answer.headers.get('content-type')).toBe('image/jpeg');
    expect(new Uint8Array(await answer.arrayBuffer())).toEqual(bytes);
  });
});

describe('the file calls', () => {
  async function storedFileId() {
    await upload(makeStore());
    return [...standin.state.db.files.keys()][0];
  }

  it.each([
    { name: 'list', call: (s: Store) => s.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page' })), url: '/api/v1/getFiles/res-gd-page' },
    { name: 'list with an empty token', call: (s: Store) => s.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page', accessToken: '' })), url: '/api/v1/getFiles/res-gd-page' },
    { name: 'public list', call: (s: Store) => s.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page', accessToken: 'pub-space-ml' })), url: '/api/v1/getFiles/public/res-gd-page/?token=pub-space-ml' },
    { name: 'extraction', call: (s: Store) => s.dispatch(files.getResourceByExtractionId('ext-res-gd-page')), url: '/api/v1/resources/by-extraction/ext-res-gd-page' },
  ])('$name: $url', async ({ call, url }) => {
    makePublic('space-ml', 'pub-space-ml');
    const action = await call(makeStore());
    expect(action.meta.requestStatus).toBe('fulfilled');
    expect(lastRequest().url).toBe(url);
  });

  it.each([
    { name: 'address', call: (id: string) => files.getPreviewFileUrl({ fileId: id }), url: (id: string) => `/api/v1/file/previewUrl/${id}`, method: 'GET' },
    { name: 'public address', call: (id: string) => files.getPreviewFileUrl({ fileId: id, accessToken: 'pub-space-ml' }), url: (id: string) => `/api/v1/file/previewUrl/public/${id}/?token=pub-space-ml`, method: 'GET' },
    { name: 'delete', call: (id: string) => files.deleteFile({ fileId: id }), url: (id: string) => `/api/v1/deleteFile?id=${id}`, method: 'DELETE' },
  ])('$name of a stored file', async ({ call, url, method }) => {
    makePublic('space-ml', 'pub-space-ml');
    const id = await storedFileId();
    const action = await makeStore().dispatch(call(id));
    expect(action.meta.requestStatus).toBe('fulfilled');
    expect(lastRequest()).toMatchObject({ method, url: url(id) });
  });

  it('carries a share token holding "&" and "#" whole, as one query value', async () => {
    makePublic('space-ml', 'pub&x=1#frag');
    await upload(makeStore());
    const action = await makeStore().dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page', accessToken: 'pub&x=1#frag' }));
    expect(lastRequest().url).toBe('/api/v1/getFiles/public/res-gd-page/?token=pub%26x%3D1%23frag');
    expect(action.payload).toMatchObject({ data: [expect.objectContaining({ userResourceId: 'res-gd-page' })] });
  });

  it('escapes an id so it stays one path segment', async () => {
    await makeStore().dispatch(files.getFilesByResourceId({ userResourceId: 'res/../../users' }));
    expect(lastRequest().url).toBe('/api/v1/getFiles/res%2F..%2F..%2Fusers');
  });

  it('names every call with its exact type', () => {
    expect([files.uploadFile, files.getResourceByExtractionId, files.getFilesByResourceId, files.getPreviewFileUrl, files.deleteFile].map((t) => t.typePrefix)).toEqual([
      'files/uploadFile',
      'resources/getByExtractionId',
      'files/getByResourceId',
      '/files/getPreviewUrl',
      'file/deleteFile',
    ]);
  });

  it("rejects with the client's message when the service refuses", async () => {
    standin.state.scripts.add({ method: 'DELETE', path: '/api/v1/deleteFile?id=f1', status: 500, body: { error: 'down' } });
    const action = await makeStore().dispatch(files.deleteFile({ fileId: 'f1' }));
    expect(action).toMatchObject({ type: 'file/deleteFile/rejected', error: { message: 'Request failed with status code 500' } });
  });
});

describe('the snapshots slice', () => {
  const mark = (id: string): PendingSnapshot => ({
    id,
    resourceId: 'res-gd-page',
    timestamp: 0,
    fileName: 'Marked at 10:00:00',
    status: 'pending',
    createdAt: '2026-12-16T10:00:00.000Z',
  });

  it('keeps marks in order and removes only a mark it holds', () => {
    const store = makeStore();
    store.dispatch(files.addPendingSnapshot(mark('pending-1')));
    store.dispatch(files.addPendingSnapshot(mark('pending-2')));
    const before = store.getState().snapshots;
    store.dispatch(files.removePendingSnapshot('pending-9'));
    expect(store.getState().snapshots.pendingSnapshots).toEqual(before.pendingSnapshots);
    store.dispatch(files.removePendingSnapshot('pending-1'));
    expect(store.getState().snapshots.pendingSnapshots.map((m) => m.id)).toEqual(['pending-2']);
  });

  it("takes the open resource's list and drops one for a resource no longer open", async () => {
    const store = makeStore();
    openResource(store, 'res-gd-page');
    await upload(store);
    standin.state.scripts.add({ method: 'GET', path: '/api/v1/getFiles/res-gd-page', delayMs: 150 });
    const slow = store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page' }));
    openResource(store, 'res-attention-pdf');
    await store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-attention-pdf' }));
    expect(store.getState().snapshots.snapshots).toEqual([]);
    await slow;
    expect(store.getState().snapshots.snapshots).toEqual([]);
    openResource(store, 'res-gd-page');
    await store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page' }));
    expect(files.selectStoredSnapshots(store.getState())).toHaveLength(1);
  });

  it('reads a list answer without data as no stored files', async () => {
    const store = makeStore();
    openResource(store, 'res-gd-page');
    standin.state.scripts.add({ method: 'GET', path: '/api/v1/getFiles/res-gd-page', body: { success: true } });
    await store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page' }));
    expect(store.getState().snapshots.snapshots).toBeUndefined();
    expect(files.selectStoredSnapshots(store.getState())).toEqual([]);
  });

  it('keeps the previous list and address when a call fails, or an address answer carries none', async () => {
    const store = makeStore();
    openResource(store, 'res-gd-page');
    await upload(store);
    await store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page' }));
    const fileId = files.selectStoredSnapshots(store.getState())[0].id;
    await store.dispatch(files.getPreviewFileUrl({ fileId }));
    const before = store.getState().snapshots;
    expect(before.previewUrl).toMatch(/^http:\/\/.+\/__standin\/files\//);
    standin.state.scripts.add({ method: 'GET', path: '/api/v1/getFiles/res-gd-page', status: 503, body: { error: 'busy' } });
    standin.state.scripts.add({ method: 'GET', path: `/api/v1/file/previewUrl/${fileId}`, status: 200, body: { success: true }, times: 1 });
    await store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page' }));
    await store.dispatch(files.getPreviewFileUrl({ fileId }));
    expect(store.getState().snapshots).toEqual(before);
    store.dispatch(files.clearPreviewUrl());
    expect(store.getState().snapshots.previewUrl).toBe('');
  });
});

describe("the stand-in's file routes", () => {
  it('refuses a public list with the wrong token, and a private space with its own', async () => {
    const store = makeStore();
    const wrong = await store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page', accessToken: 'pub-space-ml' }));
    expect(wrong.meta.requestStatus).toBe('rejected');
    makePublic('space-ml', 'pub-space-ml');
    const other = await store.dispatch(files.getFilesByResourceId({ userResourceId: 'res-gd-page', accessToken: 'guess' }));
    expect(other.meta.requestStatus).toBe('rejected');
  });

  it("answers an extraction lookup with the page's text", async () => {
    const action = await makeStore().dispatch(files.getResourceByExtractionId('ext-res-gd-page'));
    expect(action.payload).toMatchObject({ content: expect.stringContaining('# Gradient descent') });
  });
});
