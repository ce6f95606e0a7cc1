import { act, screen, waitFor } from '@testing-library/react';
import { StrictMode } from 'react';
import { Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Resource, ResourceAnalysis, Space } from '../foundation/records';
import { makeStore } from '../app/store';
import { setCurrentAnalysis, setCurrentResource } from '../foundation/store';
import { renderWithProviders } from '../test/renderWithProviders';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../test/serviceMocks';
import { DiscoveryLayout, type DiscoveryLayoutProps } from './DiscoveryLayout';

vi.mock('../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn(), loading: vi.fn() }) }));

const { server, seen } = setUpServiceMocks();

/** Progress streams the workspace opened; none of them ever opens. */
const streams: string[] = [];
class QuietEventSource {
  constructor(url: string) {
    streams.push(url);
  }
  close() {}
}

const VIDEO: Resource = { id: 'r1', link: 'https://www.youtube.com/watch?v=aaaaaaaaaaa', title: 'First video' };
const ARTICLE: Resource = { id: 'r2', link: 'https://blog.example.org/post', title: 'An article' };
const MAP: ResourceAnalysis = { analysis_id: 'a1', hierarchy: { branches: [{ name: 'One' }] } };

function props(space: Space, changes: Partial<DiscoveryLayoutProps> = {}): DiscoveryLayoutProps {
  return {
    userSpace: space,
    selectedLink: VIDEO.link,
    viewType: 'mindmap',
    setViewType: vi.fn(),
    setSelectedLink: vi.fn(),
    mindmapGraphTab: 'signal',
    onMindmapGraphTabChange: vi.fn(),
    leftPanelWidth: 400,
    onLeftPanelWidthChange: vi.fn(),
    rightPanelOpen: false,
    rightPanelTab: 'comments',
    onOpenRightPanel: vi.fn(),
    onCloseRightPanel: vi.fn(),
    onRightPanelTabChange: vi.fn(),
    ...changes,
  };
}

function renderWorkspace(space: Space, changes: Partial<DiscoveryLayoutProps> = {}) {
  const store = makeStore();
  store.dispatch(setCurrentResource(space.resources?.[0] ?? VIDEO));
  return renderWithProviders(
    <StrictMode>
      <Routes>
        <Route path="/open-space/:spaceId/:resourceId" element={<DiscoveryLayout {...props(space, changes)} />} />
      </Routes>
    </StrictMode>,
    { store, route: `/open-space/${space.id}/r1` },
  );
}

const serviceCalls = () => seen.map((r) => `${r.method} ${new URL(r.url).pathname}`);

beforeEach(() => {
  streams.length = 0;
  vi.stubGlobal('EventSource', QuietEventSource);
  server.use(http.get(serviceUrl('posts/space/:spaceId/:resourceId'), () => HttpResponse.json({ data: {} })));
});
afterEach(() => vi.unstubAllGlobals());

describe('the workspace', () => {
  it('starts no run in a space without resources: no open resource, no stream, no analyze call, an empty map area', async () => {
    const { store } = renderWorkspace({ id: 's1', title: 'Empty', resources: [], resourceCount: 0 });
    await screen.findByRole('button', { name: 'Directory' });
    expect(store.getState().resources.currentResource).toBeNull();
    expect(screen.queryByRole('tab', { name: '1. Insight Map' })).toBeNull();
    await waitFor(() => expect(serviceCalls()).toEqual(['GET /api/v1/posts/space/s1/r1']));
    expect(streams).toEqual([]);
    expect(document.querySelector('.analysis-progress-box')).toBeNull();
    expect(document.querySelector('.workspace-centre-view')).toBeEmptyDOMElement();
  });

  it('runs for a space whose list is empty but whose count says it has resources', async () => {
    const { store } = renderWorkspace({ id: 's1', title: 'Counted', resources: [], resourceCount: 2 });
    // The space page opens the resource it found by the route's id.
    act(() => void store.dispatch(setCurrentResource(VIDEO)));
    expect(await screen.findByText('Extraction - 0%')).toBeInTheDocument();
    expect(streams).toHaveLength(1);
  });

  it('loads no learning memory on a public page', async () => {
    const { store } = renderWorkspace(
      { id: 's1', title: 'Shared', resources: [VIDEO, ARTICLE] },
      { isPublic: true, accessToken: 't1', viewType: 'highlights' },
    );
    await screen.findByRole('tab', { name: '2. Highlights' });
    // A load would have begun in the effects that have run by now.
    expect(store.getState().memory.loading).toBe(false);
    expect(serviceCalls()).toEqual([]);
  });

  it('marks the open resource analysing while the bar shows, and clears the analyses when another is opened', async () => {
    const { store, user } = renderWorkspace({ id: 's1', title: 'Two', resources: [VIDEO, ARTICLE] });
    await user.click(await screen.findByRole('button', { name: 'Directory' }));
    const openRow = screen.getByRole('link', { name: 'First video' }).closest('li');
    await waitFor(() => expect(openRow).toHaveTextContent('analyzing…'));
    act(() => void store.dispatch(setCurrentAnalysis(MAP)));
    await user.click(screen.getByRole('link', { name: 'An article' }));
    expect(store.getState().resources.currentAnalysis).toBeNull();
  });
});
