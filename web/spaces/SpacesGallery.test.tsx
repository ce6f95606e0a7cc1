import { act, screen, waitFor, within } from '@testing-library/react';
import { makeStore } from '../app/store';
import { apiClient } from '../foundation/api';
import { setActiveFilter, setPage, setSearchQuery } from '../foundation/store';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../test/serviceMocks';
import { renderWithProviders } from '../test/renderWithProviders';
import { SpacesGallery } from './SpacesGallery';

const { server, seen } = setUpServiceMocks();

const user = { id: 'u1', email: 'me@example.org', name: 'Me' };
const ownSpace = (id: string) => ({ id, title: `Own ${id}`, user: { id: 'u1', email: user.email }, updatedAt: '2026-03-01T12:00:00Z' });

/** A reply that waits until the test releases it. */
function deferred() {
  let release!: () => void;
  const released = new Promise<void>((resolve) => {
    release = resolve;
  });
  return { release, released };
}

function serveLists(ownPages: Record<string, { ids: string[]; wait?: Promise<void> }>, total = 150) {
  server.use(
    http.get(serviceUrl('/user-memory'), () => HttpResponse.json({ success: true, data: [] })),
    http.get(serviceUrl('/spaces/shared-with/u1'), () => HttpResponse.json({ data: [{ ...ownSpace('shared'), user: { id: 'u2' } }] })),
    http.get(serviceUrl('/spaces/user/u1'), async ({ request }) => {
      const query = new URL(request.url).searchParams;
      if (query.get('limit') === '200') return HttpResponse.json({ data: [] });
      const served = ownPages[query.get('page') ?? ''];
      await served.wait;
      return HttpResponse.json({ data: served.ids.map(ownSpace), pagination: { page: Number(query.get('page')), limit: 100, total, totalPages: 2 } });
    }),
  );
}

/**
 * Tells when the client has had the reply for a page of the own spaces and
 * its thunk has settled: a reply that is dropped changes nothing one could
 * wait for. Set up before the requests go out.
 */
function watchOwnPages() {
  const arrivals = new Map<number, () => void>();
  const arrived = new Map<number, Promise<void>>();
  for (const page of [1, 2]) arrived.set(page, new Promise<void>((resolve) => arrivals.set(page, resolve)));
  const interceptor = apiClient.interceptors.response.use((response) => {
    if (response.config.url?.includes('/spaces/user/') && response.config.params?.limit !== 200) arrivals.get(response.config.params?.page)?.();
    return response;
  });
  onTestFinished(() => apiClient.interceptors.response.eject(interceptor));
  return async (page: number) => {
    await arrived.get(page);
    // The thunk settles in the promise jobs that follow the reply.
    await new Promise((resolve) => setTimeout(resolve, 0));
  };
}

function renderGallery() {
  const store = makeStore({ user: { currentUser: user, isLoading: false, error: null } });
  return renderWithProviders(<SpacesGallery />, { store, route: '/spaces' });
}

const cardTitles = () => screen.queryAllByRole('heading', { level: 3 }).map((heading) => heading.textContent);
const skeletonShown = () => screen.queryByLabelText('Loading spaces') !== null;

describe('SpacesGallery', () => {
  it('counts and pages by the own total, with the shared spaces beside the own', async () => {
    serveLists({ 1: { ids: ['a', 'b'] } });
    renderGallery();
    expect(await screen.findByText('150 spaces')).toBeInTheDocument();
    expect(screen.getByText('1–100 of 150')).toBeInTheDocument();
    expect(cardTitles()).toEqual(['Own a', 'Own b', 'Own shared']);
  });

  it('keeps the later page when an earlier load is still running, and the skeleton until that page is there', async () => {
    const first = deferred();
    const second = deferred();
    serveLists({ 1: { ids: ['p1'], wait: first.released }, 2: { ids: ['p2'], wait: second.released } });
    const ownPageSettled = watchOwnPages();
    const { store } = renderGallery();
    await waitFor(() => expect(seen.some((r) => r.url.includes('page=1&limit=100'))).toBe(true));
    act(() => store.dispatch(setPage(2)));
    await waitFor(() => expect(seen.some((r) => r.url.includes('page=2&limit=100'))).toBe(true));

    await act(async () => {
      first.release();
      await ownPageSettled(1);
    });
    expect(skeletonShown()).toBe(true);
    expect(store.getState().spaces.spaces).toEqual([]);

    await act(async () => {
      second.release();
      await ownPageSettled(2);
    });
    expect(await screen.findByText('Own p2')).toBeInTheDocument();
    expect(screen.getByText('101–150 of 150')).toBeInTheDocument();
    expect(skeletonShown()).toBe(false);
    expect(screen.queryByText('Own p1')).toBeNull();

    // Back to a page asked before: a load of its own, not the earlier one's outcome.
    act(() => store.dispatch(setPage(1)));
    await waitFor(() => expect(skeletonShown()).toBe(true));
    expect(await screen.findByText('Own p1')).toBeInTheDocument();
  });

  it('shows the error line when a list fails, and the empty text for a search that matches nothing', async () => {
    serveLists({ 1: { ids: ['a'] } });
    server.use(http.get(serviceUrl('/spaces/shared-with/u1'), () => HttpResponse.json({ error: 'down' }, { status: 500 })));
    const { store } = renderGallery();
    expect(await screen.findByText('Error loading spaces. Please try again later.')).toBeInTheDocument();
    expect(cardTitles()).toEqual(['Own a']);
    act(() => store.dispatch(setSearchQuery('zebra')));
    expect(await screen.findByText('No spaces match your search')).toBeInTheDocument();
  });

  it('leaves select mode when the search text or the permission filter changes', async () => {
    serveLists({ 1: { ids: ['a', 'b'] } });
    const { store, user: pointer } = renderGallery();
    await pointer.click(await screen.findByRole('button', { name: 'Select' }));
    await pointer.click(within(screen.getByRole('article', { name: 'Own a' })).getByRole('checkbox', { name: 'Select' }));
    expect(screen.getByText('1 space selected')).toBeInTheDocument();

    act(() => store.dispatch(setSearchQuery('Own')));
    await waitFor(() => expect(screen.queryByRole('toolbar', { name: 'Selected spaces' })).toBeNull());
    await pointer.click(screen.getByRole('button', { name: 'Select' }));
    expect(screen.getByText('0 spaces selected')).toBeInTheDocument();
    act(() => store.dispatch(setActiveFilter('PRIVATE_SPACE')));
    await waitFor(() => expect(screen.queryByRole('toolbar', { name: 'Selected spaces' })).toBeNull());
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('Private Spaces');
  });

  it('reads an unknown permission kind in the store as none', async () => {
    serveLists({ 1: { ids: ['a'] } });
    const { store } = renderGallery();
    act(() => store.dispatch(setActiveFilter('NOT_A_KIND')));
    expect(await screen.findByText('Own a')).toBeInTheDocument();
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('All');
  });
});
