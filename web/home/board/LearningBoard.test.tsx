import { act, screen, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { RootState } from '../../app/store';
import { makeStore } from '../../app/store';
import { setCurrentSpace } from '../../foundation/store';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { renderWithProviders } from '../../test/renderWithProviders';
import { LearningBoard } from './LearningBoard';

const { server, seen } = setUpServiceMocks();

const PROFILE = { id: 'u1', email: 'ada@brambleworth.test', name: 'Ada' };
const METRICS = { today: {}, summary: {}, trend: [] };

function held() {
  let release!: () => void;
  const gate = new Promise<void>((resolve) => (release = resolve));
  return { gate, release };
}

function signedInStore(state: Partial<RootState> = {}) {
  const fresh = makeStore().getState();
  const store = makeStore({ ...state, user: { ...fresh.user, currentUser: PROFILE } });
  store.dispatch(setCurrentSpace({ id: 'space-open', title: 'Open space' }));
  return store;
}

describe('LearningBoard', () => {
  it('waits for the slowest of its three first requests, then clears the current space and shows the board', async () => {
    const metrics = held();
    server.use(
      http.get(serviceUrl('/spaces/user/u1'), () => HttpResponse.json([])),
      http.get(serviceUrl('/resources/recent'), () => HttpResponse.json([{ id: 'r1', link: '', title: 'First', spaceId: 's1' }])),
      http.get(serviceUrl('/resources/metrics'), async () => {
        await metrics.gate;
        return HttpResponse.json(METRICS);
      }),
    );
    const store = signedInStore();
    const { container } = renderWithProviders(<LearningBoard />, { store });
    await waitFor(() => expect(seen).toHaveLength(3));
    await waitFor(() => expect(store.getState().resources.recentResources).toHaveLength(1));
    expect(container.querySelector('.learning-board--loading')).toBeEmptyDOMElement();
    expect(store.getState().spaces.currentSpace?.id).toBe('space-open');

    metrics.release();
    expect(await screen.findByRole('heading', { name: '🕐 What to learn next' })).toBeInTheDocument();
    expect(store.getState().spaces.currentSpace).toBeNull();
    expect(seen.map((r) => new URL(r.url).pathname + new URL(r.url).search).slice(0, 3)).toEqual([
      '/api/v1/spaces/user/u1?viewMode=search',
      '/api/v1/resources/recent?limit=10&shuffle=false',
      expect.stringMatching(/^\/api\/v1\/resources\/metrics\?selectedDate=\d{4}-\d{2}-\d{2}&duration=7$/),
    ]);
  });

  it('asks for a shuffled set again while the store still holds one', async () => {
    server.use(
      http.get(serviceUrl('/spaces/user/u1'), () => HttpResponse.json([])),
      http.get(serviceUrl('/resources/recent'), () => HttpResponse.json([])),
      http.get(serviceUrl('/resources/metrics'), () => HttpResponse.json(METRICS)),
    );
    const fresh = makeStore().getState();
    const store = signedInStore({ resources: { ...fresh.resources, isShuffled: true, shuffledResources: [] } });
    renderWithProviders(<LearningBoard />, { store });
    expect(await screen.findByText('Ready to Learn? Pick Your Favorites!')).toBeInTheDocument();
    expect(seen.some((r) => r.url.endsWith('/resources/recent?limit=10&shuffle=true'))).toBe(true);
  });

  it('waits for the user id, and leaves the current space alone when closed before its load settles', async () => {
    const spaces = held();
    server.use(
      http.get(serviceUrl('/spaces/user/u1'), async () => {
        await spaces.gate;
        return HttpResponse.json([]);
      }),
      http.get(serviceUrl('/resources/recent'), () => HttpResponse.json([])),
      http.get(serviceUrl('/resources/metrics'), () => HttpResponse.json(METRICS)),
    );
    const store = makeStore();
    const { unmount } = renderWithProviders(<LearningBoard />, { store });
    expect(seen).toHaveLength(0);
    act(() => {
      store.dispatch({ type: 'users/getUserProfile/fulfilled', payload: PROFILE });
    });
    await waitFor(() => expect(seen).toHaveLength(3));
    store.dispatch(setCurrentSpace({ id: 'space-next', title: 'Next screen' }));
    unmount();
    spaces.release();
    await waitFor(() => expect(store.getState().spaces.searchableSpaces).toEqual([]));
    // One task later every promise callback of the settled load has run.
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(store.getState().spaces.currentSpace?.id).toBe('space-next');
  });
});
