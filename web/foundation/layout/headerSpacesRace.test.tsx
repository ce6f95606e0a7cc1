import { waitFor } from '@testing-library/react';
import { useEffect } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { delay, HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { renderWithProviders } from '../../test/renderWithProviders';
import { getUserSpaces } from '../api/spacesApi';
import type { Space } from '../records';
import { makeStore } from '../../app/store';
import { useAppDispatch } from '../store/hooks';
import { clearSharedSpaces, clearSpaces } from '../store/spacesSlice';
import { AppHeader } from './AppHeader';

vi.mock('../auth/sdk', () => ({
  useUser: () => ({ user: { email: 'ada@brambleworth.test', name: 'Ada' }, isUserLoading: false }),
  useAuthInstance: () => ({ getRefreshToken: () => '', refresh: vi.fn(), me: vi.fn(), logout: vi.fn() }),
  getSessionToken: () => 'session-1',
}));

const { server } = setUpServiceMocks();

const OWN: Space[] = [{ id: 'own-1', title: 'Mine' }];
const SEARCHABLE: Space[] = [...OWN, { id: 'shared-1', title: 'Shared with me' }];

/** What the spaces page does when it opens: clear both lists, then ask for its own. */
function SpacesPageLoad() {
  const dispatch = useAppDispatch();
  useEffect(() => {
    dispatch(clearSpaces());
    dispatch(clearSharedSpaces());
    void dispatch(getUserSpaces({ userId: 'u1', page: 1, limit: 100, viewMode: 'all' }));
  }, [dispatch]);
  return null;
}

describe("the header's search list and the spaces page's own list", () => {
  it.each([
    ['after', 300, 0],
    ['before', 0, 300],
  ])('the spaces page keeps its own list when the search list answers %s it', async (_order, searchDelay, ownDelay) => {
    server.use(
      http.get(serviceUrl('/spaces/user/u1'), async ({ request }) => {
        const search = new URL(request.url).searchParams.get('viewMode') === 'search';
        await delay(search ? searchDelay : ownDelay);
        return HttpResponse.json(
          search ? SEARCHABLE : { data: OWN, pagination: { page: 1, limit: 100, total: 1, totalPages: 1 } },
        );
      }),
    );
    const initial = makeStore().getState();
    const { store } = renderWithProviders(
      <>
        <AppHeader />
        <SpacesPageLoad />
      </>,
      {
        route: '/spaces',
        preloadedState: {
          user: { currentUser: { id: 'u1', email: 'ada@brambleworth.test', name: 'Ada' }, isLoading: false, error: null },
          spaces: initial.spaces,
        },
      },
    );
    // Only the right end state has both: the search list in, and the own list kept.
    await waitFor(() => {
      expect(store.getState().spaces.searchableSpaces).toEqual(SEARCHABLE);
      expect(store.getState().spaces.spaces).toEqual(OWN);
    }, { timeout: 5000 });
  });

  it('still fills both lists from the search list while no own list was asked for', async () => {
    server.use(http.get(serviceUrl('/spaces/user/u1'), () => HttpResponse.json(SEARCHABLE)));
    const { store } = renderWithProviders(<AppHeader />, {
      preloadedState: { user: { currentUser: { id: 'u1', email: 'ada@brambleworth.test', name: 'Ada' }, isLoading: false, error: null } },
    });
    await waitFor(() => expect(store.getState().spaces.searchableSpaces).toEqual(SEARCHABLE));
    expect(store.getState().spaces.spaces).toEqual(SEARCHABLE);
  });
});
