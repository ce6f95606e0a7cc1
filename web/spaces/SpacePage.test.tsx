import { act, screen, waitFor, within } from '@testing-library/react';
import { StrictMode, useEffect } from 'react';
import toast from 'react-hot-toast';
import { Route, Routes, useLocation, useNavigate } from 'react-router';
import type { Resource, Space, UserProfile } from '../foundation/records';
import { makeStore, type AppStore } from '../app/store';
import { renderWithProviders } from '../test/renderWithProviders';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../test/serviceMocks';
import { SpacePage } from './SpacePage';

vi.mock('../foundation/auth', () => ({ getSessionToken: async () => 'session-1', useUser: () => ({ user: undefined, isUserLoading: false }) }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }) }));
// The workspace is tested on its own; here it shows the props the page hands
// it. Its slices stay real: the store is built from them.
vi.mock('../workspace', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../workspace')>()),
  DiscoveryLayout: (props: Record<string, unknown>) => (
    <pre data-testid="discovery-layout-props">
      {JSON.stringify(
        Object.fromEntries(
          Object.entries(props).map(([name, value]) => {
            if (typeof value === 'function') return [name, 'function'];
            if (name === 'userSpace') return [name, { id: (value as Space).id, title: (value as Space).title }];
            return [name, value];
          }),
        ),
      )}
    </pre>
  ),
}));

const { server, seen } = setUpServiceMocks();

const OWNER: UserProfile = { id: 'u-owner', email: 'owner@brambleworth.test', name: 'Owner' };
const video: Resource = { id: 'r1', link: 'https://www.youtube.com/watch?v=aaaaaaaaaaa', title: 'First video' };
const article: Resource = { id: 'r2', link: 'https://blog.example.org/post', title: 'An article' };

function space(id: string, title: string, resources: Resource[] = [video, article]): Space {
  return { id, title, user: { id: OWNER.id, name: OWNER.name }, resources, sharingSetting: { isPublic: true, sharedUsers: [], sharedTeams: [] } };
}

const navigation = { go: (to: string): void => void to };

function Location() {
  const location = useLocation();
  const navigate = useNavigate();
  useEffect(() => {
    navigation.go = (to) => void navigate(to);
  }, [navigate]);
  return <output aria-label="location">{`${location.pathname}${location.search}`}</output>;
}

/** The store, with every action type dispatched from the page's own components recorded, and the calls they started. */
function recordingStore(): { store: AppStore; types: string[]; calls: Promise<unknown>[] } {
  const store = makeStore({ user: { currentUser: OWNER, isLoading: false, error: null } });
  const types: string[] = [];
  const calls: Promise<unknown>[] = [];
  const dispatch = store.dispatch;
  store.dispatch = ((action: Parameters<typeof dispatch>[0]) => {
    if (typeof action === 'object') types.push(action.type);
    const result = dispatch(action);
    if (result instanceof Promise) calls.push(result);
    return result;
  }) as typeof dispatch;
  return { store, types, calls };
}

function renderPage(route: string) {
  const recorded = recordingStore();
  const view = renderWithProviders(
    <StrictMode>
      <Routes>
        <Route path="/open-space/:spaceId/:resourceId?" element={<SpacePage isPublic={false} />} />
        <Route path="/public/spaces/:spaceId/:resourceId?" element={<SpacePage isPublic />} />
      </Routes>
      <Location />
    </StrictMode>,
    { route, store: recorded.store },
  );
  return { ...view, ...recorded };
}

const location = () => screen.getByLabelText('location').textContent;
const gets = (path: string) => seen.filter((r) => r.method === 'GET' && new URL(r.url).pathname === `/api/v1${path}`);
const workspaceProps = () => JSON.parse(screen.getByTestId('discovery-layout-props').textContent ?? '{}');

function serveSpaces(...spaces: Space[]) {
  server.use(
    http.get(serviceUrl('spaces/:spaceId'), ({ params }) => {
      const found = spaces.find((s) => s.id === params.spaceId);
      return found ? HttpResponse.json(found) : HttpResponse.json({ error: 'Space not found' }, { status: 404 });
    }),
    http.get(serviceUrl('spaces/:spaceId/playlists'), () => HttpResponse.json([])),
  );
}

describe('opening a space by its address', () => {
  it('opens the named resource in the insight map with one request under strict mode', async () => {
    serveSpaces(space('s1', 'Space One'));
    const { store, types } = renderPage('/open-space/s1/r1');
    await screen.findByTestId('discovery-layout-props');

    expect(gets('/spaces/s1')).toHaveLength(1);
    expect(store.getState().resources.currentResource?.id).toBe('r1');
    expect(workspaceProps()).toMatchObject({
      userSpace: { id: 's1', title: 'Space One' },
      selectedLink: video.link,
      viewType: 'mindmap',
      mindmapGraphTab: 'signal',
      isPublic: false,
      leftPanelWidth: 400,
      rightPanelOpen: false,
      rightPanelTab: 'comments',
      onDeleteResource: 'function',
      onSpaceSettings: 'function',
      setViewType: 'function',
      onOpenRightPanel: 'function',
    });
    expect(workspaceProps()).not.toHaveProperty('accessToken');
    // The three updates are applied together, once.
    const switched = types.filter((t) => ['resource/clearAllAnalyses', 'memory/clearMemory', 'resource/setCurrentResource'].includes(t));
    expect(switched).toEqual(['resource/clearAllAnalyses', 'memory/clearMemory', 'resource/setCurrentResource']);
  });

  it('does not clear the analyses again for the same address, and goes home without reloading the space', async () => {
    serveSpaces(space('s1', 'Space One'));
    const { store, types, user } = renderPage('/open-space/s1/r1');
    await screen.findByTestId('discovery-layout-props');
    await act(() => store.dispatch({ type: 'spaces/setCurrentSpace', payload: { ...space('s1', 'Space One') } }));
    expect(types.filter((t) => t === 'resource/clearAllAnalyses')).toHaveLength(1);

    await user.click(screen.getByTitle('Back to Home'));
    await screen.findByRole('navigation', { name: 'Filter by type and playlists' });
    expect(location()).toBe('/open-space/s1');
    expect(store.getState().resources.currentResource).toBeNull();
    expect(types.filter((t) => t === 'resource/clearAllAnalyses').length).toBeGreaterThan(1);
    expect(gets('/spaces/s1')).toHaveLength(1);
  });

  it('leaves the view alone for a resource the space does not hold', async () => {
    serveSpaces(space('s1', 'Space One'));
    const { store } = renderPage('/open-space/s1/missing');
    await screen.findByRole('heading', { name: 'Space One' });
    expect(store.getState().resources.currentResource).toBeNull();
    expect(screen.queryByTestId('discovery-layout-props')).toBeNull();
  });

  it('sends an address segment to the service as one escaped segment', async () => {
    server.use(http.get(serviceUrl('spaces/:spaceId'), () => HttpResponse.json({ error: 'Space not found' }, { status: 404 })));
    renderPage('/open-space/..%2Fuser-memory');
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to load space'));
    expect(seen.map((r) => new URL(r.url).pathname)).toEqual(['/api/v1/spaces/..%2Fuser-memory']);
  });
});

describe('a public address', () => {
  it('reads the space by its token and keeps the token on every address it builds', async () => {
    server.use(
      http.get(serviceUrl('public/spaces/:spaceId/'), () => HttpResponse.json(space('s1', 'Shared One'))),
      http.get(serviceUrl('spaces/:spaceId/playlists'), () => HttpResponse.json([])),
    );
    const { user } = renderPage('/public/spaces/s1?token=a%26b');
    const card = (await screen.findByRole('heading', { name: 'An article' })).closest('.resource-card') as HTMLElement;
    expect(seen.map((r) => r.url.slice(r.url.indexOf('/api/v1')))).toContain('/api/v1/public/spaces/s1/?token=a%26b');

    expect(screen.queryByRole('button', { name: 'Select' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Space settings' })).toBeNull();
    expect(screen.getByRole('button', { name: 'Clone space' })).toBeInTheDocument();

    await user.click(within(card).getByRole('button', { name: 'Deep Dive' }));
    expect(location()).toBe('/public/spaces/s1/r2?token=a%26b');
    expect(workspaceProps()).toMatchObject({ accessToken: 'a&b', isPublic: true });
    expect(workspaceProps()).not.toHaveProperty('onDeleteResource');
    expect(screen.queryByRole('button', { name: 'Delete resource' })).toBeNull();

    await user.click(screen.getByTitle('Back to Home'));
    expect(location()).toBe('/public/spaces/s1?token=a%26b');
  });
});

describe('overlapping loads', () => {
  it('shows the space of the address when the space left behind answers last', async () => {
    let releaseFirst = () => {};
    const firstHeld = new Promise<void>((resolve) => (releaseFirst = resolve));
    server.use(
      http.get(serviceUrl('spaces/s1'), async () => {
        await firstHeld;
        return HttpResponse.json(space('s1', 'Space One'));
      }),
      http.get(serviceUrl('spaces/s2'), () => HttpResponse.json(space('s2', 'Space Two'))),
      http.get(serviceUrl('spaces/:spaceId/playlists'), () => HttpResponse.json([{ id: 'p1', name: 'Talks', resourceCount: 0 }])),
    );
    const { store, calls } = renderPage('/open-space/s1');
    await waitFor(() => expect(gets('/spaces/s1')).toHaveLength(1));
    act(() => navigation.go('/open-space/s2'));
    await screen.findByRole('heading', { name: 'Space Two' });
    // Space Two has loaded all it shows, its playlists last.
    await screen.findByRole('button', { name: 'Options for Talks' });
    await act(async () => {
      releaseFirst();
      await Promise.allSettled(calls);
    });
    expect(store.getState().spaces.currentSpace?.id).toBe('s2');
    expect(screen.getByRole('heading', { name: 'Space Two' })).toBeInTheDocument();
  });

  it('shows the no-access text, not the space left behind, when the new space fails to load', async () => {
    serveSpaces(space('s1', 'Space One'));
    renderPage('/open-space/s1');
    await screen.findByRole('heading', { name: 'Space One' });
    act(() => navigation.go('/open-space/s2'));
    expect(
      await screen.findByText('You do not have the permissions to open this space. Please contact the space owner.'),
    ).toBeInTheDocument();
    expect(toast.error).toHaveBeenCalledWith('Failed to load space');
    expect(screen.queryByText('Space One')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Space settings' })).toBeNull();
  });
});

describe('deleting the open resource', () => {
  async function confirmDeletion(user: ReturnType<typeof renderPage>['user']) {
    await user.click(await screen.findByRole('button', { name: 'Delete resource' }));
    const dialog = await screen.findByRole('dialog', { name: 'Delete Resource' });
    expect(dialog).toHaveTextContent('Are you sure you want to delete this resource? This cannot be undone.');
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
  }

  it('deletes it, reloads the space and goes home', async () => {
    const held = space('s1', 'Space One');
    serveSpaces(held);
    server.use(
      http.delete(serviceUrl('resources/:resourceId'), () => {
        held.resources = held.resources?.filter((r) => r.id !== 'r1');
        return HttpResponse.json({ success: true });
      }),
    );
    const { user } = renderPage('/open-space/s1/r1');
    await confirmDeletion(user);
    await waitFor(() => expect(location()).toBe('/open-space/s1'));
    expect(toast.success).toHaveBeenCalledWith('Resource deleted');
    expect(seen.map((r) => `${r.method} ${new URL(r.url).pathname}`)).toEqual(
      expect.arrayContaining(['DELETE /api/v1/resources/r1']),
    );
    expect(gets('/spaces/s1')).toHaveLength(2);
  });

  it('says so and stays when the service refuses', async () => {
    serveSpaces(space('s1', 'Space One'));
    server.use(http.delete(serviceUrl('resources/:resourceId'), () => HttpResponse.json({ error: 'boom' }, { status: 500 })));
    const { user } = renderPage('/open-space/s1/r1');
    await confirmDeletion(user);
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to delete resource'));
    expect(location()).toBe('/open-space/s1/r1');
    expect(gets('/spaces/s1')).toHaveLength(1);
    expect(screen.getByTestId('discovery-layout-props')).toBeInTheDocument();
  });
});
