// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { standinForTests } from '../../testStandin';
import { ORG_PEOPLE, SAMPLE_MEMBERSHIP_IDS as IDS } from './seed';

const running = standinForTests();

const DEMO = 'demo@brambleworth.test';

/** Signs in a person with a profile, giving the stand-in a sign-in account for them when it has none. */
function tokenFor(email: string): string {
  const name = [...running.standin.state.db.users.values()].find((u) => u.email === email)?.name ?? email;
  running.standin.state.accounts.signIn(email, name, true);
  return running.standin.state.accounts.sessionFor(email);
}

async function call(as: string, method: string, path: string, body?: unknown) {
  const answer = await fetch(`${running.standin.origin}/api/v1/${path}`, {
    method,
    headers: { Authorization: `Bearer ${tokenFor(as)}`, ...(body === undefined ? {} : { 'Content-Type': 'application/json' }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  return { status: answer.status, body: (await answer.json()) as any };
}

const memberNames = async (as = DEMO) =>
  ((await call(as, 'GET', 'members/query')).body.data as { user: { name: string } }[]).map((m) => m.user.name);

describe('the stand-in organisation', () => {
  it("gives the owner's profile its organisation and lists the five memberships with their people", async () => {
    const profile = (await call(DEMO, 'GET', 'users/email/demo%40brambleworth.test')).body;
    expect(profile.ownedOrg).toMatchObject({ id: 'org-bramble', orgName: 'Bramble Study Group' });
    const org = (await call(DEMO, 'GET', 'organization-profile/')).body;
    expect(org).toMatchObject({ success: true, data: { id: 'org-bramble', owner: { id: 'user-demo', name: 'Demo Learner' } } });
    expect(org.data.members).toBeUndefined();
    expect(await memberNames()).toEqual(['Demo Learner', 'Ada Thornbury', 'Milo Fenwick', 'Vera Quill', 'Sid Hollow']);
    expect(await memberNames(ORG_PEOPLE.viewer.email)).toHaveLength(5);
    expect((await call(ORG_PEOPLE.outsider.email, 'GET', 'organization-profile/')).body.data).toBeNull();
  });

  it.each([
    ['a member', ORG_PEOPLE.member.email],
    ['a viewer', ORG_PEOPLE.viewer.email],
    ['a suspended member', ORG_PEOPLE.suspended.email],
    ['someone of no organisation', ORG_PEOPLE.outsider.email],
  ])('refuses every write by %s with 403', async (_label, email) => {
    const writes = [
      await call(email, 'POST', 'members', { userId: 'user-bea', orgRoles: ['member'], invitedBy: email }),
      await call(email, 'PUT', `members/${IDS.viewer}`, { orgRoles: ['admin'], status: 'active' }),
      await call(email, 'DELETE', `members/${IDS.viewer}`),
    ];
    expect(writes.map((w) => w.status)).toEqual([403, 403, 403]);
    expect(writes[0].body).toMatchObject({ success: false, error: expect.any(String), message: expect.any(String) });
    expect(await memberNames()).toHaveLength(5);
  });

  it('lets an admin add, change and remove members, and checks who is named as inviting', async () => {
    const admin = ORG_PEOPLE.admin;
    const wrongInviter = await call(admin.email, 'POST', 'members', { userId: 'user-bea', orgRoles: ['member'], invitedBy: 'Demo Learner' });
    expect(wrongInviter.status).toBe(400);
    const added = await call(admin.email, 'POST', 'members', { userId: 'user-bea', orgRoles: ['viewer'], invitedBy: admin.email });
    expect(added.body.data).toMatchObject({ userId: 'user-bea', user: { name: 'Bea Marlow' }, orgRoles: ['viewer'], status: 'active' });
    expect((await call(admin.email, 'POST', 'members', { userId: 'user-bea', orgRoles: ['viewer'], invitedBy: admin.name })).status).toBe(409);

    const changed = await call(admin.email, 'PUT', `members/${IDS.suspended}`, { orgRoles: ['admin'], status: 'active' });
    expect(changed.body.data).toMatchObject({ id: IDS.suspended, orgRoles: ['admin'], status: 'active' });
    expect((await call(admin.email, 'DELETE', `members/${added.body.data.id}`)).status).toBe(200);
    expect(await memberNames()).not.toContain('Bea Marlow');
  });

  it.each([
    ["the owner's membership changed", 'PUT', `members/${IDS.owner}`, { orgRoles: ['member'], status: 'active' }, 403],
    ["the owner's membership removed", 'DELETE', `members/${IDS.owner}`, undefined, 403],
    ['the owner role given', 'PUT', `members/${IDS.member}`, { orgRoles: ['owner'], status: 'active' }, 403],
    ['an unknown role', 'POST', 'members', { userId: 'user-bea', orgRoles: ['chief'], invitedBy: 'Demo Learner' }, 400],
    ['no role', 'POST', 'members', { userId: 'user-bea', orgRoles: [], invitedBy: 'Demo Learner' }, 400],
    ['an unknown user', 'POST', 'members', { userId: 'user-ghost', orgRoles: ['member'], invitedBy: 'Demo Learner' }, 404],
    ['an unknown status', 'PUT', `members/${IDS.member}`, { orgRoles: ['member'], status: 'gone' }, 400],
    ['an unknown membership', 'DELETE', 'members/member-ghost', undefined, 404],
  ])('refuses %s', async (_label, method, path, body, status) => {
    expect((await call(DEMO, method, path, body)).status).toBe(status);
  });

  it('creates an organisation for a user who owns none, once', async () => {
    const outsider = ORG_PEOPLE.outsider.email;
    const created = await call(outsider, 'POST', 'organization-profile', { orgName: 'Noor Reads' });
    expect(created.body.data).toMatchObject({ orgName: 'Noor Reads', owner: { id: ORG_PEOPLE.outsider.id } });
    expect((await call(outsider, 'GET', 'users/email/noor%40brambleworth.test')).body.ownedOrg.orgName).toBe('Noor Reads');
    expect(await memberNames(outsider)).toEqual(['Noor Ashdown']);
    const membership = await call(outsider, 'GET', `org/${created.body.data.id}/member`);
    expect(membership.body.data).toMatchObject({ userId: ORG_PEOPLE.outsider.id, orgRoles: ['owner'] });
    expect((await call(outsider, 'POST', 'organization-profile', { orgName: 'Again' })).status).toBe(409);
  });

  it('puts the sample organisation back on its own reset, keeping sessions alive', async () => {
    await call(DEMO, 'DELETE', `members/${IDS.viewer}`);
    await call(ORG_PEOPLE.outsider.email, 'POST', 'organization-profile', { orgName: 'Noor Reads' });
    const token = running.standin.state.accounts.sessionFor(DEMO);
    expect((await fetch(`${running.standin.origin}/__standin/organization/reset`, { method: 'POST' })).status).toBe(204);
    expect(await memberNames()).toHaveLength(5);
    expect((await call(ORG_PEOPLE.outsider.email, 'GET', 'users/email/noor%40brambleworth.test')).body.ownedOrg).toBeUndefined();
    expect(running.standin.state.accounts.accountOfSession(token)?.email).toBe(DEMO);
  });

  it('lets the admin sign in from the start', () => {
    expect(running.standin.state.accounts.signIn(ORG_PEOPLE.admin.email, '', false)).not.toBeNull();
  });
});
