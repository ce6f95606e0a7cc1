import { screen, waitFor, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { UserProfile } from '../../foundation/records';
import { renderWithProviders } from '../../test/renderWithProviders';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { OrgMembersPage } from './OrgMembersPage';
import type { OrgMember, Organization } from './orgTypes';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));

const { server, seen } = setUpServiceMocks();

const ME: UserProfile = { id: 'me', email: 'me@test', name: 'Me', ownedOrg: { id: 'org-1', orgName: 'Readers' } };
const person = (id: string, name: string, roles: string[], status = 'active'): OrgMember => ({
  id: `m-${id}`,
  userId: id,
  user: { name, email: `${id}@test` },
  orgRoles: roles,
  status: status as OrgMember['status'],
  createdAt: '2026-11-03T10:00:00.000Z',
});
const OWNER_ROW = person('olga', 'Olga', ['owner']);

function serve(org: Organization | null, members: OrgMember[]) {
  server.use(
    http.get(serviceUrl('organization-profile/'), () => HttpResponse.json({ success: true, data: org })),
    http.get(serviceUrl('members/query'), () => HttpResponse.json({ success: true, data: members })),
  );
}

async function openPage(org: Organization | null, members: OrgMember[], profile: UserProfile = ME) {
  serve(org, members);
  const rendered = renderWithProviders(<OrgMembersPage />, {
    preloadedState: { user: { currentUser: profile, isLoading: false, error: null } },
  });
  await waitFor(() => expect(seen.filter((r) => r.url.endsWith('/members/query'))).toHaveLength(1));
  await waitFor(() => expect(rendered.store.getState().organization.isLoading).toBe(false));
  return rendered;
}

const rowOf = (name: string) => screen.getByRole('row', { name: new RegExp(`^${name.charAt(0)} ${name}`) });
const writes = () => seen.filter((r) => r.method !== 'GET');

describe('who manages the members', () => {
  const org = (ownerId: string): Organization => ({ id: 'org-1', orgName: 'Readers', owner: { id: ownerId, name: 'Olga' } });
  const others = [person('milo', 'Milo', ['member'])];
  it.each([
    ['the owner', true, org('me'), [person('me', 'Me', ['owner']), ...others]],
    ['an admin', true, org('olga'), [OWNER_ROW, person('me', 'Me', ['admin']), ...others]],
    ['a member with the owner role', true, org('olga'), [OWNER_ROW, person('me', 'Me', ['member', 'owner']), ...others]],
    ['a plain member', false, org('olga'), [OWNER_ROW, person('me', 'Me', ['member']), ...others]],
    ['a viewer', false, org('olga'), [OWNER_ROW, person('me', 'Me', ['viewer']), ...others]],
    ['someone without an organisation', false, null, []],
  ])('%s manages the members: %s', async (_label, manages, organization, members) => {
    await openPage(organization, members);
    expect(screen.queryByRole('button', { name: 'Add Member' }) !== null).toBe(manages);
    expect(screen.queryByRole('columnheader', { name: 'Actions' }) !== null).toBe(manages);
    if (!organization) {
      expect(screen.getByRole('cell', { name: 'No members found.' })).toBeInTheDocument();
      return;
    }
    const ownerName = organization.owner?.id === 'me' ? 'Me' : 'Olga';
    for (const { user } of members) {
      const buttons = within(rowOf(user?.name ?? '')).queryAllByRole('button');
      expect(buttons).toHaveLength(manages && user?.name !== ownerName ? 2 : 0);
    }
  });

  it('shows each member with avatar letter, address, role chips and the day joined, or stand-ins for what is missing', async () => {
    const nameless: OrgMember = { id: 'm-x', userId: 'x', orgRoles: ['viewer', 'guest'], createdAt: 'not a date' };
    await openPage({ id: 'org-1', orgName: 'Readers', owner: { id: 'olga', email: 'olga@test' } }, [OWNER_ROW, nameless]);
    expect(screen.getByRole('region', { name: 'Organization' })).toHaveTextContent('ReadersOwner: olga@testTotal Members: 2');
    const cells = within(screen.getByRole('row', { name: /^\? Unknown/ })).getAllByRole('cell');
    expect(cells.map((cell) => cell.textContent)).toEqual(['?Unknown', '—', 'viewerguest', '']);
    expect(within(rowOf('Olga')).getAllByRole('cell')[3].textContent).toBe(new Date('2026-11-03T10:00:00.000Z').toLocaleDateString());
  });
});

describe('the add and edit popover', () => {
  const ORG: Organization = { id: 'org-1', orgName: 'Readers', owner: { id: 'me', name: 'Me' } };

  const openAdding = async () => {
    const rendered = await openPage(ORG, [OWNER_ROW]);
    await rendered.user.click(screen.getByRole('button', { name: 'Add Member' }));
    return { ...rendered, popover: screen.getByRole('dialog', { name: 'Add Member to Readers' }) };
  };
  const lookups = () => seen.filter((r) => r.url.includes('/users/email/'));

  it('asks for an address before looking anyone up', async () => {
    const { user, popover } = await openAdding();
    await user.click(within(popover).getByRole('button', { name: 'Add Member' }));
    expect(within(popover).getByRole('alert')).toHaveTextContent('Please enter a valid email.');
    expect([...writes(), ...lookups()]).toEqual([]);
  });

  it('offers no owner role, and asks for a role before sending anything, keeping the address', async () => {
    const { user, popover } = await openAdding();
    await user.click(within(popover).getByLabelText('Email'));
    await user.paste('new@test');
    await user.click(within(popover).getByRole('combobox', { name: 'Roles' }));
    const choices = screen.getByRole('listbox');
    expect(within(choices).getAllByRole('option').map((o) => o.textContent)).toEqual(['Member', 'Admin', 'Viewer']);
    await user.click(within(choices).getByRole('option', { name: 'Member' }));
    await user.keyboard('{Escape}');
    await user.click(within(popover).getByRole('button', { name: 'Add Member' }));
    expect(within(popover).getByRole('alert')).toHaveTextContent('Please select at least one role.');
    expect(within(popover).getByLabelText('Email')).toHaveValue('new@test');
    expect([...writes(), ...lookups()]).toEqual([]);
  });

  it('says no organisation was found when the one it holds has no id', async () => {
    const { user } = await openPage({ orgName: 'Readers', owner: { id: 'me' } } as Organization, []);
    await user.click(screen.getByRole('button', { name: 'Add Member' }));
    const popover = screen.getByRole('dialog', { name: 'Add Member to Readers' });
    await user.click(within(popover).getByRole('button', { name: 'Add Member' }));
    expect(within(popover).getByRole('alert')).toHaveTextContent('No organization found.');
  });

  it('keeps an owner role when editing a member who has it, and sends the member as active', async () => {
    let sent: unknown;
    server.use(
      http.put(serviceUrl('members/:id'), async ({ request }) => {
        sent = await request.json();
        return HttpResponse.json({ success: true, data: person('co', 'Cora', ['owner', 'admin']) });
      }),
    );
    const { user } = await openPage(ORG, [OWNER_ROW, person('co', 'Cora', ['owner'], 'suspended')]);
    await user.click(screen.getByRole('button', { name: 'Edit Cora' }));
    const popover = screen.getByRole('dialog', { name: 'Edit Member' });
    expect(within(popover).getByLabelText('Email')).toBeDisabled();
    expect(within(popover).getByLabelText('Email')).toHaveValue('co@test');
    await user.click(within(popover).getByRole('combobox', { name: 'Roles' }));
    await user.click(within(screen.getByRole('listbox')).getByRole('option', { name: 'Admin' }));
    await user.keyboard('{Escape}');
    await user.click(within(popover).getByRole('button', { name: 'Update Member' }));
    await waitFor(() => expect(sent).toEqual({ orgRoles: ['owner', 'admin'], status: 'active' }));
    expect(await screen.findByText('Member updated successfully')).toBeInTheDocument();
  });

  it('holds the focus while saving, so Escape closes the popover after a refusal and the row keeps its roles', async () => {
    let refuse = () => {};
    server.use(
      http.put(serviceUrl('members/:id'), async () => {
        await new Promise<void>((resolve) => (refuse = resolve));
        return HttpResponse.json({ success: false, error: 'Only the owner and admins can change members' }, { status: 403 });
      }),
    );
    const { user } = await openPage(ORG, [OWNER_ROW, person('co', 'Cora', ['member'])]);
    await user.click(screen.getByRole('button', { name: 'Edit Cora' }));
    const popover = screen.getByRole('dialog', { name: 'Edit Member' });
    await user.click(within(popover).getByRole('button', { name: 'Update Member' }));
    expect(await within(popover).findByRole('button', { name: 'Updating...' })).toBeDisabled();
    expect(popover).toHaveFocus();
    refuse();
    expect(await within(popover).findByText('Failed to update member. Please try again.')).toBeInTheDocument();
    await user.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(within(rowOf('Cora')).getAllByRole('cell')[2].textContent).toBe('member');
  });

  it('starts afresh for adding after an edit was closed', async () => {
    const { user } = await openPage(ORG, [OWNER_ROW, person('co', 'Cora', ['admin'])]);
    await user.click(screen.getByRole('button', { name: 'Edit Cora' }));
    await user.keyboard('{Escape}');
    await user.click(screen.getByRole('button', { name: 'Add Member' }));
    const adding = screen.getByRole('dialog', { name: 'Add Member to Readers' });
    expect(within(adding).getByLabelText('Email')).toHaveValue('');
    expect(within(adding).getByRole('combobox', { name: 'Roles' })).toHaveTextContent(/^Member$/);
  });
});
