import { describe, expect, it, vi } from 'vitest';
import { makeStore } from '../../app/store';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import {
  addOrgMember,
  createOrganization,
  getOrganization,
  getOrgMemberByOrgId,
  getOrgMembers,
  removeOrgMember,
  updateOrgMember,
} from './organizationApi';
import type { OrgMember, Organization } from './orgTypes';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));

const { server, seen } = setUpServiceMocks();

const member = (id: string, roles = ['member']): OrgMember => ({ id, userId: `u-${id}`, user: { name: id }, orgRoles: roles, status: 'active' });
const ORG: Organization = { id: 'org-1', orgName: 'Readers', owner: { id: 'u-owner', name: 'Olga' } };
const MEMBERS = [member('m1', ['owner']), member('m2')];

function answer(method: 'get' | 'post' | 'put' | 'delete', path: string, body: unknown, status = 200) {
  server.use(http[method](serviceUrl(path), () => HttpResponse.json(body as Record<string, unknown>, { status })));
}

/** A store holding the organisation with its members, as after the page's load. */
async function loadedStore() {
  answer('get', 'organization-profile/', { success: true, data: ORG });
  answer('get', 'members/query', { success: true, data: MEMBERS });
  const store = makeStore();
  await store.dispatch(getOrganization());
  await store.dispatch(getOrgMembers());
  return store;
}

describe('the organisation calls', () => {
  it('ask for the organisation with the trailing slash, and escape the ids they put in paths', async () => {
    answer('get', 'organization-profile/', { success: true, data: ORG });
    answer('get', 'org/:orgId/member', { success: true, data: null });
    answer('put', 'members/:memberId', { success: true, data: member('a/b') });
    answer('delete', 'members/:memberId', { success: true });
    const store = makeStore();
    await store.dispatch(getOrganization());
    await store.dispatch(getOrgMemberByOrgId({ orgId: 'org 1' }));
    await store.dispatch(updateOrgMember({ memberId: 'a/b', orgRoles: ['admin'], status: 'active' }));
    await store.dispatch(removeOrgMember({ memberId: '../members' }));
    expect(seen.map((r) => `${r.method} ${r.url.slice(serviceUrl('').length)} ${r.body}`)).toEqual([
      'GET organization-profile/ ',
      'GET org/org%201/member ',
      'PUT members/a%2Fb {"orgRoles":["admin"],"status":"active"}',
      'DELETE members/..%2Fmembers ',
    ]);
  });

  it.each([
    ['a bare list', MEMBERS],
    ['an envelope', { success: true, data: MEMBERS }],
    ['no list at all', { success: true, data: { count: 2 } }],
  ])('read the members from %s', async (label, body) => {
    answer('get', 'members/query', body);
    const action = await makeStore().dispatch(getOrgMembers());
    expect(action.payload).toEqual({ members: label === 'no list at all' ? [] : MEMBERS });
  });

  it.each([
    ["the service's error", getOrgMembers, 'get', 'members/query', { error: 'Quota', message: 'ignored' }, 'Quota'],
    ['the fixed text without one', getOrgMembers, 'get', 'members/query', {}, 'Failed to fetch organization members'],
    ["the organisation read's message", getOrganization, 'get', 'organization-profile/', { error: 'no', message: 'Org down' }, 'Org down'],
    ['its fixed text', getOrganization, 'get', 'organization-profile/', { error: 'no' }, 'Failed to fetch organization'],
  ] as const)('reject with %s, which the slice keeps', async (_label, thunk, method, path, body, text) => {
    answer(method, path, body, 500);
    const store = makeStore();
    const action = await store.dispatch((thunk as typeof getOrgMembers)());
    expect(action.payload).toBe(text);
    expect(store.getState().organization).toMatchObject({ error: text, isLoading: false });
  });

  it('leave the slice alone when creating an organisation or reading a membership', async () => {
    answer('post', 'organization-profile', { success: true, data: { id: 'org-2', orgName: 'New' } });
    answer('get', 'org/:orgId/member', {}, 500);
    const store = makeStore();
    const before = store.getState().organization;
    expect((await store.dispatch(createOrganization({ payload: { orgName: 'New' } }))).payload).toEqual({ id: 'org-2', orgName: 'New' });
    expect((await store.dispatch(getOrgMemberByOrgId({ orgId: 'org-2' }))).payload).toBe('Failed to fetch organization member');
    expect(store.getState().organization).toBe(before);
  });
});

describe('the organization slice', () => {
  it('drops a member list that arrives before any organisation', async () => {
    answer('get', 'members/query', { success: true, data: MEMBERS });
    const store = makeStore();
    await store.dispatch(getOrgMembers());
    expect(store.getState().organization).toEqual({ org: null, isLoading: false, error: null });
  });

  it('appends an added member, replaces a changed one and drops a removed one', async () => {
    const store = await loadedStore();
    answer('post', 'members', { success: true, data: member('m3') });
    answer('put', 'members/m2', { success: true, data: member('m2', ['admin']) });
    answer('delete', 'members/m1', { success: true });
    await store.dispatch(addOrgMember({ userId: 'u-m3', orgRoles: ['member'], invitedBy: 'Olga' }));
    await store.dispatch(updateOrgMember({ memberId: 'm2', orgRoles: ['admin'], status: 'active' }));
    await store.dispatch(removeOrgMember({ memberId: 'm1' }));
    expect(store.getState().organization.org?.members).toEqual([member('m2', ['admin']), member('m3')]);
  });

  it('changes nothing for an updated member it does not hold', async () => {
    const store = await loadedStore();
    answer('put', 'members/m9', { success: true, data: member('m9') });
    await store.dispatch(updateOrgMember({ memberId: 'm9', orgRoles: ['member'], status: 'active' }));
    expect(store.getState().organization.org?.members).toEqual(MEMBERS);
  });

  it('keeps the members in place when a write fails', async () => {
    const store = await loadedStore();
    answer('delete', 'members/m2', { error: 'Forbidden' }, 403);
    await store.dispatch(removeOrgMember({ memberId: 'm2' }));
    expect(store.getState().organization).toMatchObject({ error: 'Forbidden', isLoading: false, org: { members: MEMBERS } });
  });
});
