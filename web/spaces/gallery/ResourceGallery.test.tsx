import { screen, waitFor, within } from '@testing-library/react';
import toast from 'react-hot-toast';
import { onTestFinished } from 'vitest';
import { makeStore } from '../../app/store';
import { getPlaylist, removeResourceFromPlaylist } from '../../foundation/api';
import type { Playlist, Resource, Space, UserProfile } from '../../foundation/records';
import { afterSettling } from '../../test/answers';
import { renderWithProviders } from '../../test/renderWithProviders';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { ResourceGallery, type ResourceGalleryProps } from './ResourceGallery';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: async () => 'session-1' }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }) }));
// The playlist calls stay real; the tests wait for the ones whose late answers must change nothing.
vi.mock('../../foundation/api', async (importOriginal) => {
  const api = await importOriginal<typeof import('../../foundation/api')>();
  return { ...api, getPlaylist: vi.fn(api.getPlaylist), removeResourceFromPlaylist: vi.fn(api.removeResourceFromPlaylist) };
});
// The embeds would reach the video site and the social networks.
vi.mock('react-social-media-embed', () => ({ XEmbed: () => null, LinkedInEmbed: () => null, YouTubeEmbed: () => null }));

const { server, seen } = setUpServiceMocks();

const OWNER: UserProfile = { id: 'u-owner', email: 'owner@brambleworth.test', name: 'Owner' };

function article(n: number, extra: Partial<Resource> = {}): Resource {
  return {
    id: `r${n}`,
    link: `https://blog.example.org/${n}`,
    title: `Article ${String(n).padStart(3, '0')}`,
    updatedAt: new Date(Date.UTC(2025, 0, 1, 0, n)).toISOString(),
    ...extra,
  };
}

function spaceOf(resources: Resource[]): Space {
  return { id: 's1', title: 'Space One', user: { id: OWNER.id }, resources };
}

const defaults: ResourceGalleryProps = {
  setViewType: vi.fn(),
  setSelectedLink: vi.fn(),
  onResourceSelect: vi.fn(),
  openSidebar: false,
  setOpenSideBar: vi.fn(),
  isPublic: false,
  viewMode: 'card',
  selectMode: false,
  onSelectModeChange: vi.fn(),
  sortOption: 'date-desc',
  onSpaceSettings: vi.fn(),
};

function renderGallery(resources: Resource[], props: Partial<ResourceGalleryProps> = {}, user: UserProfile | null = OWNER) {
  const store = makeStore({ user: { currentUser: user, isLoading: false, error: null } });
  store.dispatch({ type: 'spaces/setCurrentSpace', payload: spaceOf(resources) });
  const view = renderWithProviders(<ResourceGallery {...defaults} {...props} />, { store });
  return { ...view, store, rerenderWith: (next: Partial<ResourceGalleryProps>) => view.rerender(<ResourceGallery {...defaults} {...props} {...next} />) };
}

function servePlaylists(playlists: Playlist[], details: Record<string, Playlist> = {}) {
  server.use(
    http.get(serviceUrl('spaces/s1/playlists'), () => HttpResponse.json(playlists)),
    http.get(serviceUrl('spaces/s1/playlists/:playlistId'), ({ params }) => HttpResponse.json(details[String(params.playlistId)])),
    http.get(serviceUrl('spaces/s1'), () => HttpResponse.json(spaceOf([]))),
  );
}

/** The promise of the call the page made with this last argument. */
function callFor(call: (...args: string[]) => Promise<unknown>, last: string): Promise<unknown> {
  const { calls, results } = vi.mocked(call).mock;
  const index = calls.findIndex((args) => args.at(-1) === last);
  expect(index, `no call for ${last}`).toBeGreaterThanOrEqual(0);
  return results[index].value as Promise<unknown>;
}

const sidebar = () => screen.getByRole('navigation', { name: 'Filter by type and playlists' });
const pager = () => document.querySelector('.resource-gallery-pager-text')?.textContent;
const calls = (method: string, path: string) => seen.filter((r) => r.method === method && new URL(r.url).pathname === `/api/v1/${path}`);

describe('pages', () => {
  // Three pages of fifty cards: the heaviest render of these tests, about 5 s
  // alone and several times that beside seven other workers on a busy machine.
  it('pages 120 resources in three and starts again at page 1 when the sort changes', { timeout: 90_000 }, async () => {
    servePlaylists([]);
    const many = Array.from({ length: 120 }, (_, i) => article(i + 1));
    const { user, rerenderWith } = renderGallery(many);
    const scrollTo = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
    onTestFinished(() => scrollTo.mockRestore());
    expect(pager()).toBe('1–50 of 120');
    await user.click(screen.getByRole('button', { name: 'Next page' }));
    await user.click(screen.getByRole('button', { name: 'Next page' }));
    expect(pager()).toBe('101–120 of 120');
    expect(scrollTo.mock.calls).toEqual([[{ top: 0, behavior: 'smooth' }], [{ top: 0, behavior: 'smooth' }]]);
    expect(screen.getByRole('button', { name: 'Next page' })).toBeDisabled();
    expect(document.querySelectorAll('.resource-card')).toHaveLength(20);

    rerenderWith({ sortOption: 'title-asc' });
    expect(pager()).toBe('1–50 of 120');
    expect(screen.getAllByRole('heading', { level: 3 })[0]).toHaveTextContent('Article 001');
  });

  it('says so when nothing matches', async () => {
    servePlaylists([]);
    const { user } = renderGallery([article(1)]);
    await user.click(within(sidebar()).getByRole('button', { name: 'Filter by PDFs, 0 items' }));
    expect(screen.getByText('No resources found')).toBeInTheDocument();
  });
});

describe('the sidebar', () => {
  const tagged = (n: number, tags: Record<string, number>) =>
    article(n, { tagHighlights: Object.fromEntries(Object.entries(tags).map(([t, count]) => [t, { count, highlights: [] }])) });

  it('filters by one tag at a time, with the type counts following the tag', async () => {
    servePlaylists([]);
    const { user } = renderGallery([tagged(1, { ml: 2 }), tagged(2, { ml: 1, web: 5 }), article(3, { link: 'https://e.org/a.pdf' })]);
    const toggle = within(sidebar()).getByRole('button', { name: 'Expand tags (2 tags)' });
    expect(toggle).toHaveAttribute('aria-expanded', 'false');
    expect(toggle).toHaveTextContent('Tags (2)');
    await user.click(toggle);
    expect(within(sidebar()).getByRole('button', { name: 'Collapse tags' })).toHaveTextContent(/^Tags$/);

    const ml = within(sidebar()).getByRole('button', { name: 'Filter by tag ml, 3 items' });
    await user.click(ml);
    expect(ml).toHaveAttribute('aria-pressed', 'true');
    expect(within(sidebar()).getByRole('button', { name: 'Filter by All resources, 2 items' })).toBeInTheDocument();
    expect(within(sidebar()).getByRole('button', { name: 'Filter by PDFs, 0 items' })).toBeInTheDocument();
    expect(document.querySelectorAll('.resource-card')).toHaveLength(2);

    await user.click(ml);
    expect(ml).toHaveAttribute('aria-pressed', 'false');
    expect(document.querySelectorAll('.resource-card')).toHaveLength(3);
  });

  it('shows a playlist in its own order, without a member the tag hides, and counts what it shows', async () => {
    const [a, b, c] = [tagged(1, { ml: 1 }), article(2), tagged(3, { ml: 1 })];
    const list: Playlist = { id: 'p1', name: 'Picks', resourceCount: 3, resources: [c, b, a] };
    servePlaylists([list], { p1: list });
    const { user } = renderGallery([a, b, c], { sortOption: 'title-asc' });
    await user.click(await within(sidebar()).findByRole('button', { name: 'Filter by playlist Picks, 3 items' }));
    await waitFor(() => expect(document.querySelectorAll('.resource-card')).toHaveLength(3));
    await user.click(within(sidebar()).getByRole('button', { name: 'Expand tags (1 tags)' }));
    await user.click(within(sidebar()).getByRole('button', { name: 'Filter by tag ml, 2 items' }));
    expect(screen.getAllByRole('heading', { level: 3 }).map((h) => h.textContent)).toEqual(['Article 001', 'Article 003']);
    expect(within(sidebar()).getByRole('button', { name: 'Filter by playlist Picks, 2 items' })).toHaveAttribute('aria-pressed', 'true');
  });

  it('drops the details of a playlist answered after another was chosen', async () => {
    let releaseSlow = () => {};
    const slowHeld = new Promise<void>((resolve) => (releaseSlow = resolve));
    const [a, b] = [article(1), article(2)];
    const slow: Playlist = { id: 'slow', name: 'Slow', resourceCount: 1, resources: [a] };
    const fast: Playlist = { id: 'fast', name: 'Fast', resourceCount: 1, resources: [b] };
    server.use(
      http.get(serviceUrl('spaces/s1/playlists'), () => HttpResponse.json([slow, fast])),
      http.get(serviceUrl('spaces/s1/playlists/slow'), async () => {
        await slowHeld;
        return HttpResponse.json(slow);
      }),
      http.get(serviceUrl('spaces/s1/playlists/fast'), () => HttpResponse.json(fast)),
    );
    const { user } = renderGallery([a, b]);
    await user.click(await within(sidebar()).findByRole('button', { name: /^Filter by playlist Slow/ }));
    await user.click(within(sidebar()).getByRole('button', { name: /^Filter by playlist Fast/ }));
    await screen.findByRole('heading', { name: 'Article 002' });
    releaseSlow();
    await afterSettling(callFor(getPlaylist, 'slow'));
    expect(screen.getAllByRole('heading', { level: 3 }).map((h) => h.textContent)).toEqual(['Article 002']);
  });

  it('keeps the typed name when a playlist cannot be created, and lists one that was', async () => {
    servePlaylists([]);
    let refuse = true;
    server.use(
      http.post(serviceUrl('spaces/s1/playlists'), () =>
        refuse ? HttpResponse.json({ error: 'no' }, { status: 500 }) : HttpResponse.json({ id: 'p9', name: 'Later', resourceCount: 0 }),
      ),
    );
    const { user } = renderGallery([article(1)]);
    await user.click(within(sidebar()).getByRole('button', { name: 'Create new playlist' }));
    const input = within(sidebar()).getByPlaceholderText('Playlist name');
    expect(input).toHaveFocus();
    expect(within(sidebar()).getByRole('button', { name: 'Add' })).toBeDisabled();
    await user.type(input, '  Later {Enter}');
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to create playlist'));
    expect(within(sidebar()).getByPlaceholderText('Playlist name')).toHaveValue('  Later ');
    expect(JSON.parse(calls('POST', 'spaces/s1/playlists')[0].body)).toEqual({ name: 'Later' });

    refuse = false;
    await user.click(within(sidebar()).getByRole('button', { name: 'Add' }));
    await within(sidebar()).findByRole('button', { name: 'Filter by playlist Later, 0 items' });
    expect(within(sidebar()).queryByPlaceholderText('Playlist name')).toBeNull();
  });

  it('renames a playlist and says whether it worked', async () => {
    servePlaylists([{ id: 'p1', name: 'Old', resourceCount: 2 }]);
    let refuse = false;
    server.use(
      http.patch(serviceUrl('spaces/s1/playlists/p1'), () =>
        refuse ? HttpResponse.json({ error: 'no' }, { status: 500 }) : HttpResponse.json({ id: 'p1', name: 'New' }),
      ),
    );
    const { user } = renderGallery([article(1)]);
    const rename = async (name: string) => {
      await user.click(await within(sidebar()).findByRole('button', { name: /^Options for / }));
      await user.click(screen.getByRole('menuitem', { name: 'Rename' }));
      const input = await within(sidebar()).findByRole('textbox', { name: 'Playlist name' });
      await user.clear(input);
      await user.type(input, `${name}{Enter}`);
    };
    await rename('New');
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith('Playlist renamed'));
    refuse = true;
    await rename('Newer');
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to rename playlist'));
    expect(within(sidebar()).queryByRole('textbox', { name: 'Playlist name' })).toBeNull();
  });

  it('deletes the selected playlist after asking, showing all resources again', async () => {
    const list: Playlist = { id: 'p1', name: 'Picks', resourceCount: 1, resources: [article(1)] };
    servePlaylists([list], { p1: list });
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    server.use(
      http.delete(serviceUrl('spaces/s1/playlists/p1'), async () => {
        await held;
        return new HttpResponse(null, { status: 204 });
      }),
    );
    const { user } = renderGallery([article(1), article(2)]);
    await user.click(await within(sidebar()).findByRole('button', { name: 'Filter by playlist Picks, 1 items' }));
    await user.click(within(sidebar()).getByRole('button', { name: 'Options for Picks' }));
    await user.click(screen.getByRole('menuitem', { name: 'Delete' }));
    const dialog = await screen.findByRole('dialog', { name: 'Delete playlist?' });
    expect(dialog).toHaveTextContent('Delete playlist "Picks"? Resources in the space are not deleted.');
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
    expect(within(dialog).getByRole('button', { name: 'Deleting…' })).toBeDisabled();
    expect(within(dialog).getByRole('button', { name: 'Cancel' })).toBeDisabled();
    // The open dialog hides the page behind it from the accessibility tree.
    const all = within(screen.getByRole('navigation', { name: 'Filter by type and playlists', hidden: true })).getByRole('button', {
      name: 'Filter by All resources, 2 items',
      hidden: true,
    });
    expect(all).toHaveAttribute('aria-pressed', 'true');
    release();
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith('Playlist deleted'));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await waitFor(() => expect(calls('GET', 'spaces/s1')).toHaveLength(1));
  });
});

describe('select mode', () => {
  const inP = { playlists: [{ id: 'p', name: 'P' }] };
  const playlist: Playlist = { id: 'p', name: 'P', resourceCount: 2 };

  async function selectAll(user: ReturnType<typeof renderGallery>['user']) {
    for (const card of document.querySelectorAll<HTMLElement>('.resource-card')) await user.click(card);
  }

  it.each([
    ['every selected resource is in the playlist', [article(1, inP), article(2, inP)], 'Remove from P (2)'],
    ['one of them is outside it', [article(1, inP), article(2)], 'Add to P (2)'],
  ])('offers the playlist to remove from or add to when %s', async (_label, resources, entry) => {
    servePlaylists([playlist]);
    const { user } = renderGallery(resources, { selectMode: true });
    await selectAll(user);
    await user.click(screen.getByRole('button', { name: 'Playlists' }));
    expect(await screen.findByRole('menuitem', { name: entry })).toBeInTheDocument();
  });

  it('adds every selected resource with one request, then leaves select mode', async () => {
    servePlaylists([playlist]);
    server.use(http.post(serviceUrl('spaces/s1/playlists/p/resources'), () => HttpResponse.json({ id: 'p', name: 'P', resources: [] })));
    const onSelectModeChange = vi.fn();
    const { user } = renderGallery([article(1, inP), article(2)], { selectMode: true, onSelectModeChange });
    await selectAll(user);
    await user.click(screen.getByRole('button', { name: 'Playlists' }));
    await user.click(await screen.findByRole('menuitem', { name: 'Add to P (2)' }));
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith('Added 2 item(s) to playlist'));
    expect(JSON.parse(calls('POST', 'spaces/s1/playlists/p/resources')[0].body)).toEqual({ resourceIds: ['r1', 'r2'] });
    expect(onSelectModeChange).toHaveBeenCalledWith(false);
  });

  it('removes the members one request each, and reloads after a failure once every removal has answered', async () => {
    servePlaylists([playlist]);
    let answerSecond: () => void = () => {};
    const secondHeld = new Promise<void>((resolve) => {
      answerSecond = resolve;
    });
    server.use(
      http.delete(serviceUrl('spaces/s1/playlists/p/resources/r1'), () => HttpResponse.json({ error: 'no' }, { status: 500 })),
      http.delete(serviceUrl('spaces/s1/playlists/p/resources/r2'), async () => {
        await secondHeld;
        return HttpResponse.json({ ok: true });
      }),
    );
    const onSelectModeChange = vi.fn();
    const { user } = renderGallery([article(1, inP), article(2, inP)], { selectMode: true, onSelectModeChange });
    await waitFor(() => expect(calls('GET', 'spaces/s1/playlists')).toHaveLength(1));
    await selectAll(user);
    await user.click(screen.getByRole('button', { name: 'Playlists' }));
    await user.click(await screen.findByRole('menuitem', { name: 'Remove from P (2)' }));
    await waitFor(() => expect(calls('DELETE', 'spaces/s1/playlists/p/resources/r2')).toHaveLength(1));
    expect(calls('DELETE', 'spaces/s1/playlists/p/resources/r1')).toHaveLength(1);
    // The first removal has failed, the second still runs: nothing is reloaded yet.
    await afterSettling(callFor(removeResourceFromPlaylist, 'r1'));
    expect(toast.error).not.toHaveBeenCalledWith('Failed to remove from playlist');
    expect(calls('GET', 'spaces/s1/playlists')).toHaveLength(1);
    answerSecond();
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to remove from playlist'));
    await waitFor(() => expect(calls('GET', 'spaces/s1/playlists')).toHaveLength(2));
    await waitFor(() => expect(calls('GET', 'spaces/s1')).toHaveLength(1));
    expect(onSelectModeChange).not.toHaveBeenCalled();
  });
});

describe('space actions', () => {
  it('shows the settings to the owner only, and clone to everybody', () => {
    servePlaylists([]);
    renderGallery([article(1)], {}, { ...OWNER, id: 'someone-else' });
    expect(screen.queryByRole('button', { name: 'Space settings' })).toBeNull();
    expect(screen.getByRole('button', { name: 'Clone space' })).toBeInTheDocument();
  });

  it('flips the settings highlight on each press', async () => {
    servePlaylists([]);
    const onSpaceSettings = vi.fn();
    const { user } = renderGallery([article(1)], { onSpaceSettings });
    const gear = screen.getByRole('button', { name: 'Space settings' });
    await user.click(gear);
    expect(gear).toHaveClass('settings-active');
    await user.click(gear);
    expect(gear).not.toHaveClass('settings-active');
    expect(onSpaceSettings).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['the service text', HttpResponse.json({ error: 'Clone limit reached' }, { status: 403 }), 'Clone limit reached'],
    ['its own text when the service says nothing', HttpResponse.json({}, { status: 500 }), 'Failed to clone space'],
  ])('toasts %s when the clone fails', async (_label, answer, text) => {
    servePlaylists([]);
    server.use(http.post(serviceUrl('spaces/s1/clone'), () => answer));
    const { user } = renderGallery([article(1)]);
    await user.click(screen.getByRole('button', { name: 'Clone space' }));
    await user.click(within(screen.getByRole('dialog', { name: 'Clone this space?' })).getByRole('button', { name: 'Clone' }));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith(text));
  });
});
