import { act, screen, waitFor, within } from '@testing-library/react';
import toast from 'react-hot-toast';
import { onTestFinished } from 'vitest';
import { makeStore } from '../../app/store';
import type { Resource, Space, UserProfile } from '../../foundation/records';
import { renderWithProviders } from '../../test/renderWithProviders';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { MapActionBar } from './MapActionBar';

vi.mock('../../foundation/auth/sdk', () => ({
  getSessionToken: async () => 'session-1',
  useUser: () => ({ user: { email: 'owner@a.test', name: 'Olive' }, isUserLoading: false }),
}));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn(), loading: vi.fn() }) }));

const { server, seen } = setUpServiceMocks();

const OWNER: UserProfile = { id: 'u1', email: 'owner@a.test', name: 'Olive' };
const OTHER: UserProfile = { id: 'u2', email: 'other@a.test', name: 'Otto' };
const RESOURCE: Resource = { id: 'r1', link: 'https://a.test/talk', title: 'Talk' };

function spaceOf(extra: Partial<Space> = {}): Space {
  return {
    id: 's1',
    title: 'Space One',
    user: { id: 'u1', name: 'Olive' },
    publicToken: 'tok',
    sharingSetting: {
      isPublic: false,
      sharedUsers: [
        { inviteEmail: 'ann@a.test', userName: 'Ann', invitationStatus: 'accepted' },
        { inviteEmail: '', userName: 'Bo', invitationStatus: 'pending' },
      ],
      sharedTeams: [],
    },
    ...extra,
  };
}

function bar({ user = OWNER, isPublic = false, resource = null as Resource | null, space = spaceOf() } = {}) {
  const store = makeStore({ user: { currentUser: user, isLoading: false, error: null } });
  store.dispatch({ type: 'spaces/setCurrentSpace', payload: space });
  if (resource) store.dispatch({ type: 'resource/setCurrentResource', payload: resource });
  const onEdit = vi.fn();
  const view = renderWithProviders(<MapActionBar viewType="resource" onEdit={onEdit} spaceId="s1" isPublic={isPublic} />, { store });
  return { ...view, onEdit, store };
}

const bodies = (method: string, path: string) =>
  seen.filter((r) => r.method === method && r.url.endsWith(path)).map((r) => JSON.parse(r.body) as unknown);

async function openSharing(user: ReturnType<typeof bar>['user']) {
  await user.click(screen.getByRole('button', { name: 'Share' }));
  return screen.findByRole('dialog', { name: "Share 'Space One'" });
}

function answerSharing() {
  server.use(
    http.post(serviceUrl('/spaces/s1/share'), async ({ request }) => {
      const { sharingSetting } = (await request.json()) as { sharingSetting: { isPublic: boolean } };
      return HttpResponse.json({ success: true, data: { sharingSetting: { ...spaceOf().sharingSetting, isPublic: sharingSetting.isPublic } } });
    }),
    http.get(serviceUrl('/spaces/s1/public'), () => HttpResponse.text('https://service.test/public/spaces/s1?token=fresh')),
  );
}

describe('which actions show', () => {
  it.each<[string, Parameters<typeof bar>[0], string[]]>([
    ['the owner at home', { user: OWNER }, ['Share', 'Edit']],
    ['another viewer at home', { user: OTHER }, []],
    ['the owner on the public page at home', { user: OWNER, isPublic: true }, []],
    ['the owner with a resource open', { user: OWNER, resource: RESOURCE }, ['Copy options', 'Download options', 'Clone Space', 'Settings']],
    ['another viewer with a resource open', { user: OTHER, resource: RESOURCE }, ['Copy options', 'Clone Space']],
    ['a public viewer with a resource open', { user: OWNER, isPublic: true, resource: RESOURCE }, ['Copy options', 'Clone Space']],
  ])('for %s', (_who, options, names: string[]) => {
    bar(options);
    for (const name of ['Share', 'Edit', 'Copy options', 'Download options', 'Clone Space', 'Settings']) {
      if (names.includes(name)) expect(screen.getByRole('button', { name })).toBeInTheDocument();
      else expect(screen.queryByRole('button', { name })).toBeNull();
    }
  });

  it('shows the owner, the first invitee, how many more, and the invite avatar', () => {
    bar({ resource: RESOURCE });
    expect(screen.getByText('O')).toBeInTheDocument();
    expect(screen.getByText('A')).toBeInTheDocument();
    expect(screen.getByText('+1')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Invite User' })).toBeInTheDocument();
  });
});

describe('copying', () => {
  it('keeps the menu open when there is nothing to copy, and copies the map otherwise', async () => {
    const { user, store } = bar({ resource: RESOURCE });
    const writeText = vi.spyOn(navigator.clipboard, 'writeText');
    await user.click(screen.getByRole('button', { name: 'Copy options' }));
    await user.click(await screen.findByRole('menuitem', { name: 'Copy map' }));
    expect(toast.error).toHaveBeenCalledWith('No map to copy');
    expect(screen.getByRole('menu')).toBeInTheDocument();
    act(() => {
      store.dispatch({
        type: 'resource/setCurrentAnalysis',
        payload: { analysis_id: 'a', hierarchy: { branches: [{ name: 'B', subbranches: [] }] } },
      });
    });
    await user.click(screen.getByRole('menuitem', { name: 'Copy map' }));
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith('Copied map'));
    await waitFor(() => expect(screen.queryByRole('menu')).toBeNull());
    expect(writeText.mock.calls[0][0]).toContain('  b0["1. B"]:::category');
  });
});

describe('sharing', () => {
  it.each(['a b@c.d', 'abc.d', 'a@b'])('refuses %s and sends nothing', async (address) => {
    const { user } = bar();
    const dialog = await openSharing(user);
    await user.type(within(dialog).getByRole('textbox', { name: 'Invite by email' }), address);
    await user.click(within(dialog).getByRole('button', { name: 'Invite' }));
    expect(within(dialog).getByRole('alert')).toHaveTextContent('Please enter a valid email address');
    expect(seen).toHaveLength(0);
  });

  it('invites one trimmed address with the current public flag and empties the field', async () => {
    answerSharing();
    const { user } = bar({ space: spaceOf({ sharingSetting: { isPublic: true, sharedUsers: [], sharedTeams: [] } }) });
    const dialog = await openSharing(user);
    const field = within(dialog).getByRole('textbox', { name: 'Invite by email' });
    await user.type(field, ' a@b.co {Enter}');
    await waitFor(() => expect(field).toHaveValue(''));
    expect(bodies('POST', '/spaces/s1/share')).toEqual([{ sharingSetting: { isPublic: true, sharedUsers: ['a@b.co'], sharedTeams: [] } }]);
  });

  it('"Enable & Copy link" makes the space public, fetches the link and copies it, "Copied" for two seconds', async () => {
    answerSharing();
    const { user } = bar({ space: spaceOf({ publicToken: undefined }) });
    const writeText = vi.spyOn(navigator.clipboard, 'writeText');
    const dialog = await openSharing(user);
    await user.click(within(dialog).getByRole('button', { name: 'Enable & Copy link' }));
    expect(await within(dialog).findAllByRole('button', { name: 'Copied' })).toHaveLength(2);
    expect(bodies('POST', '/spaces/s1/share')).toEqual([{ sharingSetting: { isPublic: true, sharedUsers: [], sharedTeams: [] } }]);
    expect(seen.map((r) => `${r.method} ${new URL(r.url).pathname}`)).toEqual(['POST /api/v1/spaces/s1/share', 'GET /api/v1/spaces/s1/public']);
    expect(writeText).toHaveBeenCalledWith('https://service.test/public/spaces/s1?token=fresh');
    expect(await within(dialog).findByRole('button', { name: 'Copy link' })).toBeInTheDocument();
  });

  it('shows "Copied" for 2 s after a copy, and no longer once the dialog closed', async () => {
    const { user } = bar({ space: spaceOf({ sharingSetting: { isPublic: true, sharedUsers: [], sharedTeams: [] } }) });
    let dialog = await openSharing(user);
    // The dialog's transitions run on these timers too: they stand still only once it has opened.
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    onTestFinished(() => void vi.useRealTimers());
    const copy = () => act(async () => within(dialog).getByRole('button', { name: 'Copy link' }).click());
    const labels = () => within(dialog).queryAllByRole('button', { name: 'Copied' }).length;
    await copy();
    act(() => vi.advanceTimersByTime(1999));
    expect(labels()).toBe(2);
    act(() => vi.advanceTimersByTime(1));
    expect(labels()).toBe(0);

    await copy();
    act(() => within(dialog).getByRole('button', { name: 'Close' }).click());
    act(() => vi.advanceTimersByTime(1000));
    expect(screen.queryByRole('dialog')).toBeNull();
    vi.useRealTimers();
    dialog = await openSharing(user);
    expect(labels()).toBe(0);
    expect(within(dialog).getByRole('button', { name: 'Copy link' })).toBeEnabled();
  });

  it('builds the public link from the page origin in a browser and from the product address in the window', async () => {
    const writeText = vi.spyOn(navigator.clipboard, 'writeText');
    const public_ = spaceOf({ sharingSetting: { isPublic: true, sharedUsers: [], sharedTeams: [] } });
    const first = bar({ space: public_ });
    await first.user.click(within(await openSharing(first.user)).getByRole('button', { name: 'Copy link' }));
    expect(writeText).toHaveBeenLastCalledWith(`${window.location.origin}/public/spaces/s1?token=tok`);
    first.unmount();
    window.__BRAMBLEWORTH__ = { invoke: vi.fn() };
    try {
      const second = bar({ space: public_ });
      await second.user.click(within(await openSharing(second.user)).getByRole('button', { name: 'Copy link' }));
      expect(writeText).toHaveBeenLastCalledWith('https://brambleworth.app/public/spaces/s1?token=tok');
    } finally {
      delete window.__BRAMBLEWORTH__;
    }
  });

  it.each([
    ['Ann', 'ann@a.test'],
    ['Bo', 'Bo'],
  ])('removes %s by sending %s', async (who, address) => {
    server.use(http.delete(serviceUrl('/spaces/s1/shared-users'), () => HttpResponse.json({ success: true, data: { sharingSetting: spaceOf().sharingSetting } })));
    const { user } = bar();
    const dialog = await openSharing(user);
    await user.click(within(dialog).getByRole('button', { name: `Remove ${who}` }));
    expect(await screen.findByText(`Are you sure you want to remove ${who} from this space?`)).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Remove' }));
    await waitFor(() => expect(bodies('DELETE', '/spaces/s1/shared-users')).toEqual([{ email: address }]));
    await waitFor(() => expect(screen.queryByText(`Are you sure you want to remove ${who} from this space?`)).toBeNull());
  });

  it('keeps the question open and sends nothing for an entry with neither address nor name', async () => {
    const { user } = bar({ space: spaceOf({ sharingSetting: { isPublic: false, sharedUsers: [{ inviteEmail: '', invitationStatus: 'pending' }], sharedTeams: [] } }) });
    const dialog = await openSharing(user);
    await user.click(within(dialog).getByRole('button', { name: 'Remove user' }));
    await user.click(await screen.findByRole('button', { name: 'Remove' }));
    expect(screen.getByText('Are you sure you want to remove this user from this space?')).toBeInTheDocument();
    expect(seen).toHaveLength(0);
  });

  it('offers no bins to a viewer who is not the owner', async () => {
    const { user } = bar({ user: OTHER, resource: RESOURCE });
    await user.click(screen.getByText('O'));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.queryByRole('button', { name: /^Remove/ })).toBeNull();
  });

  it('says so when the public switch fails, and keeps the invite text after closing', async () => {
    server.use(http.post(serviceUrl('/spaces/s1/share'), () => HttpResponse.json({ message: 'no' }, { status: 500 })));
    const { user } = bar();
    const dialog = await openSharing(user);
    await user.click(within(dialog).getByRole('textbox', { name: 'Invite by email' }));
    await user.paste('kept@a.test');
    await user.click(within(dialog).getByRole('combobox', { name: 'Permission' }));
    await user.click(await screen.findByRole('option', { name: 'Anyone with the link' }));
    await waitFor(() => expect(within(dialog).getByRole('alert')).toHaveTextContent('Failed to update sharing settings'));
    expect(toast.error).toHaveBeenCalledWith('Failed to update sharing settings');
    await user.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    const again = await openSharing(user);
    expect(within(again).getByRole('textbox', { name: 'Invite by email' })).toHaveValue('kept@a.test');
    expect(within(again).queryByRole('alert')).toBeNull();
  });
});

describe('cloning', () => {
  it('asks, then says "Failed to clone space" when the service refuses', async () => {
    server.use(http.post(serviceUrl('/spaces/s1/clone'), () => HttpResponse.json({ message: 'quota' }, { status: 500 })));
    const { user } = bar({ resource: RESOURCE });
    await user.click(screen.getByRole('button', { name: 'Clone Space' }));
    await user.click(await screen.findByRole('button', { name: 'Clone' }));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to clone space'));
  });
});
