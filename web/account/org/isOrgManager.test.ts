import { describe, expect, it } from 'vitest';
import { isOrgManager } from './isOrgManager';
import type { Organization } from './orgTypes';

const org = (roles: string[] | null): Organization => ({
  id: 'o',
  orgName: 'O',
  owner: { id: 'owner' },
  members: roles ? [{ id: 'm', userId: 'me', orgRoles: roles }] : [],
});

describe('isOrgManager', () => {
  it.each([
    ['the owner', { ...org(null), owner: { id: 'me' } }, true],
    ['an admin', org(['admin']), true],
    ['a member holding the owner role', org(['member', 'owner']), true],
    ['a plain member', org(['member']), false],
    ['a viewer', org(['viewer']), false],
    ['a member without roles', { ...org(null), members: [{ id: 'm', userId: 'me' }] }, false],
    ['someone outside', org(null), false],
    ['nobody, without an organisation', null, false],
  ])('%s', (_label, organization, expected) => {
    expect(isOrgManager(organization, 'me')).toBe(expected);
  });

  it('names no manager without a signed-in user', () => {
    expect(isOrgManager({ ...org(null), owner: { id: '' } }, '')).toBe(false);
  });
});
