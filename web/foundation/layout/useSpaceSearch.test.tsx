import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { Provider } from 'react-redux';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { makeStore } from '../../app/store';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import type { Space } from '../records';
import { setSearchQuery } from '../store/spacesSlice';
import { useSpaceSearch } from './useSpaceSearch';

const { server, seen } = setUpServiceMocks();

const OWN: Space[] = [{ id: 'web-craft', title: 'Web Craft' } as Space];

const searches = () => seen.filter((r) => r.url === serviceUrl('/spaces/search')).map((r) => JSON.parse(r.body));

interface SearchCall {
  arg?: { query?: string };
}

function renderSearch() {
  const initial = makeStore().getState();
  const store = makeStore({
    user: { currentUser: { id: 'u1', email: 'ada@brambleworth.test', name: 'Ada' }, isLoading: false, error: null },
    spaces: { ...initial.spaces, searchableSpaces: OWN },
  });
  // The searches asked for, known at once (the service sees them a moment later).
  const dispatch = vi.spyOn(store, 'dispatch');
  const asked = () =>
    dispatch.mock.results.map((r) => r.value as SearchCall | undefined).filter((call) => call?.arg?.query !== undefined) as SearchCall[];
  const wrapper = ({ children }: { children: ReactNode }) => <Provider store={store}>{children}</Provider>;
  const view = renderHook(() => useSpaceSearch(), { wrapper });
  const type = (text: string) => act(() => void store.dispatch(setSearchQuery(text)));
  const labels = () => view.result.current.options.map((option) => option.label);
  return { ...view, asked, type, labels };
}

const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));

afterEach(() => vi.useRealTimers());

describe("the header's space search", () => {
  it.each([
    ['two characters', 'we', ['Web Craft']],
    ['a text blank once trimmed', '   ', []],
  ])('sends nothing for %s, however long it stands, and offers the local matches', (_case, text, offered) => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { result, asked, type, labels } = renderSearch();
    type(text);
    wait(5000);
    expect(asked()).toEqual([]);
    expect(result.current.isSearching).toBe(false);
    expect(labels()).toEqual(offered);
  });

  it('sends one search 500 ms after the last change, each change starting the wait again', async () => {
    server.use(http.post(serviceUrl('/spaces/search'), () => HttpResponse.json({ data: [{ id: 'hit', title: 'A hit' }] })));
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { result, asked, type, labels } = renderSearch();
    type('abc');
    wait(400);
    type('abcd');
    wait(400);
    type('abcde');
    wait(499);
    expect(asked()).toEqual([]);
    expect(result.current.isSearching).toBe(false);
    wait(1);
    expect(asked()).toHaveLength(1);
    expect(result.current.isSearching).toBe(true);
    vi.useRealTimers();
    await waitFor(() => expect(searches()).toEqual([{ userId: 'u1', query: 'abcde', limit: 10 }]));
    await waitFor(() => expect(labels()).toEqual(['A hit']));
    expect(result.current.isSearching).toBe(false);
  });

  it('sends nothing once unmounted before the wait ends', () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { asked, type, unmount } = renderSearch();
    type('abc');
    wait(499);
    unmount();
    wait(5000);
    expect(asked()).toEqual([]);
  });

  it('drops the answer for an older text, and leaves the spinner to the newest search', async () => {
    const held = new Map<string, () => void>();
    server.use(
      http.post(serviceUrl('/spaces/search'), async ({ request }) => {
        const { query } = (await request.json()) as { query: string };
        await new Promise<void>((resolve) => held.set(query, resolve));
        return HttpResponse.json({ data: [{ id: query, title: `Answer for ${query}` }] });
      }),
    );
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { result, asked, type, labels } = renderSearch();
    type('qqq');
    wait(500);
    type('qqqq');
    wait(500);
    vi.useRealTimers();
    await waitFor(() => expect([...held.keys()]).toEqual(['qqq', 'qqqq']));
    const olderSearch = asked().find((call) => call.arg?.query === 'qqq');
    await act(async () => {
      held.get('qqq')!();
      await olderSearch;
    });
    expect(labels()).toEqual([]);
    expect(result.current.isSearching).toBe(true);
    act(() => held.get('qqqq')!());
    await waitFor(() => expect(labels()).toEqual(['Answer for qqqq']));
    expect(result.current.isSearching).toBe(false);
  });
});
