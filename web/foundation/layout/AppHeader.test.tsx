import { createAsyncThunk } from '@reduxjs/toolkit';
import { act, screen, waitFor, within } from '@testing-library/react';
import toast from 'react-hot-toast';
import { useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { renderWithProviders } from '../../test/renderWithProviders';
import { deleteSpace, getAllSearchableSpaces } from '../api/spacesApi';
import type { AuthUser } from '../auth/sdk';
import type { Space, UserProfile } from '../records';
import { makeStore, type RootState } from '../../app/store';
import { setSearchQuery } from '../store/spacesSlice';
import { AppHeader } from './AppHeader';
import type { AddLinksModalProps, HeaderSlots } from './headerSlots';

const sdk = vi.hoisted(() => ({
  user: undefined as AuthUser | undefined,
  logout: vi.fn(() => Promise.resolve()),
}));

vi.mock('../auth/sdk', () => ({
  useUser: () => ({ user: sdk.user, isUserLoading: false }),
  useAuthInstance: () => ({ getRefreshToken: () => '', refresh: vi.fn(), me: vi.fn(), logout: sdk.logout }),
  getSessionToken: () => 'session-1',
}));

const addLinksRenders: { open: boolean; isAddPlaylistMode: boolean }[] = [];

function AddLinksModal(props: AddLinksModalProps) {
  addLinksRenders.push({ open: props.open, isAddPlaylistMode: props.isAddPlaylistMode });
  return props.open ? (
    <div role="dialog" aria-label={props.isAddPlaylistMode ? 'Add playlist' : 'Add links'}>
      <button onClick={props.onClose}>Close dialog</button>
    </div>
  ) : null;
}

const subscriptionLoads: string[] = [];

const getSubscriptionStatus = createAsyncThunk('billing/getSubscriptionStatus', async (_: void, { getState }) => {
  subscriptionLoads.push((getState() as RootState).user.currentUser?.id ?? 'nobody');
  return { status: 'active' };
});

const testSlots: Partial<HeaderSlots> = {
  AddLinksModal,
  helpSections: [{ id: 'get-started', title: 'Get Started', icon: null }],
  getSubscriptionStatus,
};

vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));

const { server, seen } = setUpServiceMocks();

const PROFILE: UserProfile = { id: 'u1', email: 'ada@brambleworth.test', name: 'Ada' };

function signedIn(spaces: Space[] = []): Partial<RootState> {
  const initial = makeStore().getState();
  return {
    user: { currentUser: PROFILE, isLoading: false, error: null },
    spaces: { ...initial.spaces, searchableSpaces: spaces, spaces },
  };
}

function Location() {
  const location = useLocation();
  return <output aria-label="location">{`${location.pathname}${location.search}`}</output>;
}

function renderHeader(options: { preloadedState?: Partial<RootState>; route?: string; headerSlots?: Partial<HeaderSlots> } = {}) {
  return renderWithProviders(
    <>
      <AppHeader />
      <Location />
    </>,
    { headerSlots: testSlots, ...options },
  );
}

const location = () => screen.getByLabelText('location').textContent;

/** Pretends the window is this wide for MUI's media queries. */
function windowWidth(width: number) {
  window.matchMedia = ((query: string) => {
    const min = /min-width:\s*([\d.]+)px/.exec(query);
    const max = /max-width:\s*([\d.]+)px/.exec(query);
    const matches = (!min || width >= Number(min[1])) && (!max || width <= Number(max[1]));
    return {
      matches,
      media: query,
      onchange: null,
      addListener: () => undefined,
      removeListener: () => undefined,
      addEventListener: () => undefined,
      removeEventListener: () => undefined,
      dispatchEvent: () => false,
    };
  }) as typeof window.matchMedia;
}

const searchListRequests = () => seen.filter((r) => r.method === 'GET' && r.url.includes('viewMode=search'));

beforeEach(() => {
  sdk.user = { email: PROFILE.email, name: 'Ada', picture: undefined };
  sdk.logout.mockClear();
  addLinksRenders.length = 0;
  subscriptionLoads.length = 0;
  vi.mocked(toast.success).mockClear();
  vi.mocked(toast.error).mockClear();
  windowWidth(1280);
  server.use(http.get(serviceUrl('/spaces/user/u1'), () => HttpResponse.json([])));
});

afterEach(() => {
  // @ts-expect-error jsdom has no matchMedia of its own
  delete window.matchMedia;
});

describe('start-up', () => {
  it('loads the profile when none is loaded, then the subscription status and the search list for that user', async () => {
    server.use(http.get(serviceUrl('/users/email/*'), () => HttpResponse.json(PROFILE)));
    const { store } = renderHeader();
    await waitFor(() => expect(searchListRequests()).toHaveLength(1));
    expect(seen[0].url).toMatch(/\/users\/email\/ada(@|%40)brambleworth\.test$/);
    expect(store.getState().user.currentUser).toEqual(PROFILE);
    await waitFor(() => expect(subscriptionLoads).toEqual(['u1']));
  });

  it('works with every slot left empty', async () => {
    const { user } = renderHeader({ preloadedState: signedIn(), headerSlots: {} });
    await user.click(screen.getByRole('combobox', { name: 'Add Links' }));
    await user.click(screen.getByRole('option', { name: 'Add Links' }));
    await user.click(screen.getByRole('button', { name: 'Help' }));
    expect(within(screen.getByRole('menu')).queryAllByRole('menuitem')).toHaveLength(0);
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });

  it('does not ask for the profile again when one is loaded', async () => {
    renderHeader({ preloadedState: signedIn() });
    await waitFor(() => expect(searchListRequests()).toHaveLength(1));
    expect(seen.some((r) => r.url.includes('/users/email/'))).toBe(false);
  });

  it('asks once for the search list of a user without spaces, and again once the list empties anew', async () => {
    server.use(http.get(serviceUrl('/spaces/user/u1'), () => HttpResponse.json({ data: [], pagination: { page: 1, limit: 100, total: 0, totalPages: 0 } })));
    const { store } = renderHeader({ preloadedState: signedIn() });
    await waitFor(() => expect(searchListRequests()).toHaveLength(1));
    await act(() => new Promise((resolve) => setTimeout(resolve, 300)));
    expect(searchListRequests()).toHaveLength(1);

    server.use(http.get(serviceUrl('/spaces/user/u1'), () => HttpResponse.json([{ id: 's1', title: 'Only' }])));
    server.use(http.delete(serviceUrl('/spaces/s1'), () => new HttpResponse(null, { status: 204 })));
    await act(() => store.dispatch(getAllSearchableSpaces({ userId: 'u1' })));
    expect(store.getState().spaces.searchableSpaces).toHaveLength(1);
    await act(() => store.dispatch(deleteSpace({ spaceId: 's1' })));
    await waitFor(() => expect(searchListRequests()).toHaveLength(3));
  });

  it('keeps working when the search list cannot be loaded', async () => {
    server.use(http.get(serviceUrl('/spaces/user/u1'), () => HttpResponse.json({ error: 'down' }, { status: 500 })));
    const { store } = renderHeader({ preloadedState: signedIn() });
    await waitFor(() => expect(store.getState().spaces.error).toBe('Request failed with status code 500'));
    await act(() => new Promise((resolve) => setTimeout(resolve, 300)));
    expect(searchListRequests()).toHaveLength(1);
    expect(screen.getByRole('button', { name: 'Spaces' })).toBeInTheDocument();
  });
});

describe('menus', () => {
  it.each([
    ['View Plans', '/upgrade'],
    ['Settings', '/settings/general'],
  ])('"%s" leads to %s and closes the menu', async (entry, path) => {
    const { user } = renderHeader({ preloadedState: signedIn() });
    await user.click(screen.getByRole('button', { name: 'Account settings' }));
    await user.click(within(screen.getByRole('menu')).getByText(entry));
    expect(location()).toBe(path);
    await waitFor(() => expect(screen.queryByRole('menu')).not.toBeInTheDocument());
  });

  it('"Logout" empties the store and ends the sign-in session', async () => {
    const { user, store } = renderHeader({ preloadedState: signedIn([{ id: 's1', title: 'Mine' }]) });
    await user.click(screen.getByRole('button', { name: 'Account settings' }));
    await user.click(within(screen.getByRole('menu')).getByText('Logout'));
    expect(store.getState().user.currentUser).toBeNull();
    expect(store.getState().spaces.searchableSpaces).toEqual([]);
    expect(sdk.logout).toHaveBeenCalledTimes(1);
  });

  it('opens the add-links dialog in link or playlist mode, back in link mode once closed, and keeps its face', async () => {
    const { user } = renderHeader({ preloadedState: signedIn() });
    const addSelect = screen.getByRole('combobox', { name: 'Add Links' });
    await user.click(addSelect);
    await user.click(screen.getByRole('option', { name: 'Add Playlist' }));
    expect(screen.getByRole('dialog', { name: 'Add playlist' })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Close dialog' }));
    expect(addLinksRenders.at(-1)).toEqual({ open: false, isAddPlaylistMode: false });

    await user.click(addSelect);
    await user.click(screen.getByRole('option', { name: 'Add Links' }));
    expect(screen.getByRole('dialog', { name: 'Add links' })).toBeInTheDocument();
    expect(within(addSelect).getByAltText('Pebbleton Agent')).toBeInTheDocument();
    expect(addSelect).toHaveTextContent('Add Links');
  });

  it('"Create Space" in the add menu opens the create-space page', async () => {
    const { user } = renderHeader({ preloadedState: signedIn() });
    await user.click(screen.getByRole('combobox', { name: 'Add Links' }));
    await user.click(screen.getByRole('option', { name: 'Create Space' }));
    expect(location()).toBe('/create-space');
  });

  it('leads each help section to its part of the help centre', async () => {
    const { user } = renderHeader({ preloadedState: signedIn() });
    await user.click(screen.getByRole('button', { name: 'Help' }));
    await user.click(within(screen.getByRole('menu')).getByText('Get Started'));
    expect(location()).toBe('/help?section=get-started');
  });
});

describe('avatar', () => {
  it("shows the sign-in user's picture when there is one", () => {
    sdk.user = { email: PROFILE.email, name: 'Ada', picture: 'https://pictures.test/ada.png' };
    renderHeader({ preloadedState: signedIn() });
    const button = screen.getByRole('button', { name: 'Account settings' });
    expect(within(button).getByRole('img')).toHaveAttribute('src', 'https://pictures.test/ada.png');
  });

  it("otherwise shows the name's first letter in upper case", () => {
    sdk.user = { email: PROFILE.email, name: 'ada lovelace' };
    renderHeader({ preloadedState: signedIn() });
    expect(screen.getByRole('button', { name: 'Account settings' })).toHaveTextContent(/^A$/);
  });
});

describe('layouts', () => {
  it.each([
    [1280, 'wide'],
    [900, 'wide'],
    [899, 'medium'],
    [600, 'medium'],
    [599, 'narrow'],
  ])('at %i px the header lays itself out %s', (width, layout) => {
    windowWidth(width);
    const { container } = renderHeader({ preloadedState: signedIn() });
    expect(container.querySelector('.app-header')).toHaveAttribute('data-layout', layout);
    expect(screen.queryAllByRole('button', { name: 'Open menu' })).toHaveLength(layout === 'wide' ? 0 : 1);
    expect(screen.queryAllByText('🎉 50% off - First Time!')).toHaveLength(layout === 'wide' ? 1 : 0);
  });

  it('opens the drawer below 900 px and closes it on a choice', async () => {
    windowWidth(700);
    const { user } = renderHeader({ preloadedState: signedIn(), route: '/spaces' });
    await user.click(screen.getByRole('button', { name: 'Open menu' }));
    const drawer = screen.getByRole('navigation', { name: 'Menu' });
    expect(within(drawer).getByText('Help & resources')).toBeInTheDocument();
    expect(within(drawer).getByRole('button', { name: 'Spaces' })).toHaveAttribute('aria-current', 'page');
    await user.click(within(drawer).getByRole('button', { name: 'Focus' }));
    expect(location()).toBe('/focus');
    await waitFor(() => expect(screen.queryByRole('navigation', { name: 'Menu' })).not.toBeInTheDocument());
  });

  it('marks the entry of the current path active', () => {
    renderHeader({ preloadedState: signedIn(), route: '/spaces/s1/accept-invitation/i1' });
    const nav = screen.getByRole('navigation', { name: 'Main' });
    expect(within(nav).getByRole('button', { name: 'Spaces' })).toHaveClass('nav-item', 'active');
    expect(within(nav).getByRole('button', { name: 'Learning' })).not.toHaveClass('active');
  });
});

describe('creating a space from the search', () => {
  it('toasts the service text when the space cannot be created, and keeps the typed text', async () => {
    server.use(http.post(serviceUrl('/spaces'), () => HttpResponse.json({ error: 'Space limit reached' }, { status: 403 })));
    const { user, store } = renderHeader({ preloadedState: signedIn() });
    await user.click(screen.getByRole('combobox', { name: 'Search or create space' }));
    await user.keyboard('Go');
    await user.click(await screen.findByRole('option', { name: /Create New Space/ }));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Space limit reached'));
    expect(store.getState().spaces.searchQuery).toBe('Go');
    expect(screen.getByRole('combobox', { name: 'Search or create space' })).toHaveValue('Go');
    expect(location()).toBe('/');
  });

  it('offers nothing for a text that is blank once trimmed, and sends no search for it', async () => {
    const { user } = renderHeader({ preloadedState: signedIn() });
    await user.click(screen.getByRole('combobox', { name: 'Search or create space' }));
    await user.keyboard('   ');
    await act(() => new Promise((resolve) => setTimeout(resolve, 600)));
    expect(screen.queryByRole('option')).not.toBeInTheDocument();
    expect(seen.some((r) => r.url.includes('/spaces/search'))).toBe(false);
  });

  it('creates the space, toasts it and opens its create page', async () => {
    server.use(http.post(serviceUrl('/spaces'), () => HttpResponse.json({ id: 'new-1', title: 'Go' })));
    const { user, store } = renderHeader({ preloadedState: signedIn() });
    act(() => {
      store.dispatch(setSearchQuery('Go'));
    });
    await user.click(screen.getByRole('combobox', { name: 'Search or create space' }));
    await user.click(await screen.findByRole('option', { name: 'Create New Space: "Go "' }));
    await waitFor(() => expect(location()).toBe('/create-space?spaceId=new-1'));
    expect(toast.success).toHaveBeenCalledWith('Created space "Go"');
    const post = seen.find((r) => r.method === 'POST');
    expect(JSON.parse(post!.body)).toEqual({ userId: 'u1', title: 'Go', description: '', resources: [] });
    expect(store.getState().spaces.searchQuery).toBe('');
  });
});
