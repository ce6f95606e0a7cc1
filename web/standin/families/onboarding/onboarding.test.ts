// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { standinForTests } from '../../testStandin';
import { ACME_ORG_ID, ONBOARDING_PEOPLE } from './seed';

const running = standinForTests();

const { newcomer, acmeMember } = ONBOARDING_PEOPLE;

async function signIn(person: { email: string; name: string }) {
  const answer = await fetch(`${running.standin.origin}/__standin/auth/sign-in`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: person.email, name: person.name }),
  });
  return (await answer.json()) as { sessionToken: string; firstSeen: boolean };
}

async function call(token: string, method: string, path: string, body?: unknown) {
  const answer = await fetch(`${running.standin.origin}/api/v1/${path}`, {
    method,
    headers: { Authorization: `Bearer ${token}`, ...(body === undefined ? {} : { 'Content-Type': 'application/json' }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  return { status: answer.status, body: (await answer.json()) as any };
}

describe('the onboarding sample people', () => {
  it('sign in as new the first time only, and again after a reset', async () => {
    expect((await signIn(newcomer)).firstSeen).toBe(true);
    expect((await signIn(newcomer)).firstSeen).toBe(false);
    running.standin.state.reset();
    expect((await signIn(newcomer)).firstSeen).toBe(true);
  });

  it('know Acme for its member, with his membership, and no organisation for the newcomer', async () => {
    const ivo = (await signIn(acmeMember)).sessionToken;
    expect((await call(ivo, 'GET', 'organization-profile/')).body.data).toMatchObject({ id: ACME_ORG_ID, orgName: 'Acme' });
    expect((await call(ivo, 'GET', `org/${ACME_ORG_ID}/member`)).body.data).toMatchObject({ userId: acmeMember.id, status: 'active' });

    const nell = (await signIn(newcomer)).sessionToken;
    await call(nell, 'POST', 'users', { email: newcomer.email, name: newcomer.name });
    expect((await call(nell, 'GET', 'organization-profile/')).body).toEqual({ success: true, data: null });
    expect((await call(nell, 'GET', `org/${ACME_ORG_ID}/member`)).body.data).toBeNull();
  });

  it('refuse a blank organisation name with an error, and another person\'s invitations', async () => {
    const nell = (await signIn(newcomer)).sessionToken;
    await call(nell, 'POST', 'users', { email: newcomer.email, name: newcomer.name });
    for (const orgName of ['', '   ']) {
      const refused = await call(nell, 'POST', 'organization-profile', { orgName });
      expect(refused.status).toBe(400);
      expect(refused.body.error).toEqual(expect.any(String));
    }
    const invitations = (email: string) => call(nell, 'PUT', 'spaces/update/pendingInviatation', { email, status: 'accepted' });
    expect((await invitations(acmeMember.email)).status).toBe(403);
    expect((await invitations(newcomer.email)).status).toBe(200);
  });
});
