import { act, screen, waitFor, within } from '@testing-library/react';
import { describe, expect, it, onTestFinished, vi } from 'vitest';
import { makeStore } from '../../app/store';
import type { MemorySections, Resource } from '../../foundation/records';
import { setCurrentAnalysis, setCurrentResource } from '../../foundation/store';
import { afterSettling } from '../../test/answers';
import { renderWithProviders } from '../../test/renderWithProviders';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import type { HighlightMarker } from '../workspaceRecords';
import { HighlightsView } from './HighlightsView';
import { useLearningHandlers } from './useLearningHandlers';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));

const { server, seen } = setUpServiceMocks();

const marker = (i: number, timestamp: number, extra: Partial<HighlightMarker> = {}): HighlightMarker => ({
  id: `branch-${i}`,
  branchIndex: i,
  timestamp,
  branchName: `Branch ${i}`,
  color: '#ff6b6b',
  subbranches: [{ name: `Sub ${i}`, interest_type: 'concept', references: [`(1:05) Reference ${i}`, `0:00 Opening ${i}`], color: '#4ecdc4' }],
  ...extra,
});

interface Setup {
  branchCount?: number;
  memory?: MemorySections;
  counts?: Resource['learningCounts'];
  markers?: HighlightMarker[];
  playbackTime?: number | null;
  isPublic?: boolean;
}

function Highlights(props: { markers: HighlightMarker[]; playbackTime: number | null; isPublic: boolean; onSeek: (s: number) => void }) {
  const learning = useLearningHandlers('s1', 'r1');
  return (
    <HighlightsView
      markers={props.markers}
      playbackTime={props.playbackTime}
      onReferenceClick={props.onSeek}
      spaceId="s1"
      resourceId="r1"
      isPublic={props.isPublic}
      learning={learning}
    />
  );
}

function renderHighlights({ branchCount = 3, memory = {}, counts, markers, playbackTime = null, isPublic = false }: Setup = {}) {
  const store = makeStore({ memory: { postsBySection: memory, dirtyKeys: {}, loading: false, loaded: true } });
  // The memory updates the view starts, by memory id.
  const started = new Map<string, unknown>();
  const dispatch = store.dispatch;
  store.dispatch = ((action: Parameters<typeof dispatch>[0]) => {
    const result = dispatch(action);
    const memoryId = (result as { arg?: { memoryId?: string } } | undefined)?.arg?.memoryId;
    if (memoryId) started.set(memoryId, result);
    return result;
  }) as typeof dispatch;
  store.dispatch(setCurrentResource({ id: 'r1', link: 'https://example.org/v', learningCounts: counts }));
  store.dispatch(
    setCurrentAnalysis({ analysis_id: 'a1', hierarchy: { branches: Array.from({ length: branchCount }, (_, i) => ({ name: `Branch ${i}` })) } }),
  );
  const onSeek = vi.fn();
  const shown = markers ?? Array.from({ length: branchCount }, (_, i) => marker(i, i * 60));
  const view = (time: number | null) => <Highlights markers={shown} playbackTime={time} isPublic={isPublic} onSeek={onSeek} />;
  const rendered = renderWithProviders(view(playbackTime), { store });
  return {
    ...rendered,
    onSeek,
    setPlaybackTime: (time: number | null) => rendered.rerender(view(time)),
    calls: { for: (memoryId: string) => started.get(memoryId) },
  };
}

const card = (i: number) => screen.getByRole('heading', { name: `${i + 1}. Branch ${i}` }).closest('li')!;
const counts = (store: ReturnType<typeof makeStore>) => store.getState().resources.currentResource?.learningCounts;
const patches = () =>
  seen.filter((r) => r.method === 'PATCH').map((r) => ({ path: new URL(r.url).pathname, body: JSON.parse(r.body) as unknown }));
const answerPatches = (respond: (memoryId: string) => Promise<Response> | Response = () => HttpResponse.json({ success: true })) =>
  server.use(http.patch(serviceUrl('memory/:memoryId'), ({ params }) => respond(String(params.memoryId))));

describe('rating and toggling a branch', () => {
  it('rates a new branch: two bars lit, learned, counts moved by one, and the rating sent', async () => {
    answerPatches();
    const { store, user } = renderHighlights({ memory: { branch_0: { memoryId: 'm0', learningStatus: 'New' } }, counts: { Learned: 0, New: 0 } });
    const actions = within(card(0));
    await user.click(actions.getByRole('button', { name: 'Useful' }));

    expect(['Not Useful', 'Useful', 'Very Useful'].map((name) => actions.getByRole('button', { name }).getAttribute('aria-pressed'))).toEqual([
      'true',
      'true',
      'false',
    ]);
    expect(actions.getByText('Useful', { selector: '.branch-learning-actions-label' })).toBeInTheDocument();
    expect(actions.getByRole('button', { name: /Learned ✨/ })).toHaveAttribute('title', 'Mark as incomplete');
    expect(counts(store)).toEqual({ Learned: 1, New: 0 });
    await waitFor(() => expect(patches()).toEqual([{ path: '/api/v1/memory/m0', body: { signalUsefulness: 'Useful', learningStatus: 'Learned' } }]));
  });

  it('leaves the counts of a learned branch as they are when it is rated, and sends the rating again', async () => {
    answerPatches();
    const { store, user } = renderHighlights({
      memory: { branch_1: { memoryId: 'm1', learningStatus: 'Learned', signalUsefulness: 'Very Useful' } },
      counts: { Learned: 1, New: 2 },
    });
    await user.click(within(card(1)).getByRole('button', { name: 'Very Useful' }));
    expect(counts(store)).toEqual({ Learned: 1, New: 2 });
    await waitFor(() => expect(patches()).toHaveLength(1));
  });

  it('toggles a branch both ways, with the counts and the status sent each time', async () => {
    answerPatches();
    const { store, user } = renderHighlights({ memory: { branch_2: { memoryId: 'm2' } }, counts: { Learned: 0, New: 3 } });
    await user.click(within(card(2)).getByRole('button', { name: 'New' }));
    expect(counts(store)).toEqual({ Learned: 1, New: 2 });
    await user.click(within(card(2)).getByRole('button', { name: /Learned ✨/ }));
    expect(counts(store)).toEqual({ Learned: 0, New: 3 });
    expect(within(card(2)).getByRole('button', { name: 'New' })).toHaveAttribute('title', 'Mark as complete');
    await waitFor(() =>
      expect(patches()).toEqual([
        { path: '/api/v1/memory/m2', body: { learningStatus: 'Learned' } },
        { path: '/api/v1/memory/m2', body: { learningStatus: 'New' } },
      ]),
    );
  });

  it('keeps the controls of a branch without a memory id inactive, and keeps what the user set when the service fails', async () => {
    answerPatches(() => HttpResponse.json({ error: 'down' }, { status: 500 }));
    const { store, user } = renderHighlights({ memory: { branch_0: { memoryId: 'm0' } }, counts: { Learned: 0, New: 3 } });
    const bare = within(card(1));
    expect(bare.getByRole('button', { name: 'New' })).toBeDisabled();
    expect(bare.getByRole('button', { name: 'New' })).not.toHaveAttribute('title');
    expect(bare.getByRole('button', { name: 'Useful' })).toHaveAttribute('aria-disabled', 'true');
    expect(bare.getByText('No signal')).toBeInTheDocument();

    const actions = within(card(0));
    actions.getByRole('button', { name: 'Very Useful' }).focus();
    await user.keyboard(' ');
    await waitFor(() => expect(patches()).toHaveLength(1));
    expect(store.getState().memory.postsBySection.branch_0).toMatchObject({ signalUsefulness: 'Very Useful', learningStatus: 'Learned' });
    expect(counts(store)).toEqual({ Learned: 1, New: 2 });
  });
});

describe('"All learned"', () => {
  const fiveBranches: MemorySections = {
    branch_0: { memoryId: 'm0', learningStatus: 'Learned' },
    branch_1: { memoryId: 'm1', learningStatus: 'Learned' },
    branch_2: { memoryId: 'm2', learningStatus: 'New' },
    branch_3: { memoryId: 'm3' },
    branch_4: { memoryId: 'm4', learningStatus: 'New' },
  };

  it('marks the other three at once, shows "Marking…" until all have answered, and counts them all learned', async () => {
    const answers = new Map<string, () => void>();
    answerPatches(async (memoryId) => {
      await new Promise<void>((resolve) => answers.set(memoryId, resolve));
      return HttpResponse.json({ success: true });
    });
    const { store, user, calls } = renderHighlights({ branchCount: 5, memory: fiveBranches, counts: { Learned: 2, New: 3 } });
    expect(screen.getByText('2/5 Learned ✨')).toBeInTheDocument();
    await user.click(screen.getByRole('checkbox', { name: 'Mark all as learned' }));

    await waitFor(() => expect(answers.size).toBe(3));
    expect(patches().map((p) => p.path)).toEqual(['/api/v1/memory/m2', '/api/v1/memory/m3', '/api/v1/memory/m4']);
    expect(patches().every((p) => JSON.stringify(p.body) === '{"learningStatus":"Learned"}')).toBe(true);
    expect(counts(store)).toEqual({ Learned: 5, New: 0 });
    expect(screen.getByText('Marking…')).toBeInTheDocument();
    expect(screen.getByRole('checkbox')).toBeDisabled();

    act(() => answers.get('m2')!());
    act(() => answers.get('m3')!());
    await afterSettling(Promise.all([calls.for('m2'), calls.for('m3')]));
    expect(screen.getByText('Marking…')).toBeInTheDocument();
    act(() => answers.get('m4')!());
    await screen.findByText('All learned');
    expect(screen.getByRole('checkbox', { name: 'Mark all as not learned' })).toBeChecked();
    expect(screen.getByText('5/5 Learned ✨')).toBeInTheDocument();
  });

  it('marks every learned branch new when cleared, under "Rolling back…"', async () => {
    let answer = () => {};
    const answered = new Promise<void>((resolve) => (answer = resolve));
    answerPatches(async () => {
      await answered;
      return HttpResponse.json({ success: true });
    });
    const all = Object.fromEntries(Object.entries(fiveBranches).map(([key, section]) => [key, { ...section, learningStatus: 'Learned' }]));
    const { store, user } = renderHighlights({ branchCount: 5, memory: all, counts: { Learned: 5, New: 0 } });
    await user.click(screen.getByRole('checkbox', { name: 'Mark all as not learned' }));
    expect(screen.getByText('Rolling back…')).toBeInTheDocument();
    expect(counts(store)).toEqual({ Learned: 0, New: 5 });
    expect(Object.values(store.getState().memory.postsBySection).map((s) => s.learningStatus)).toEqual(Array(5).fill('New'));
    act(() => answer());
    await screen.findByText('All learned');
    expect(patches()).toHaveLength(5);
    expect(screen.getByRole('checkbox', { name: 'Mark all as learned' })).not.toBeChecked();
  });

  it('clears the flag at the first failure and rolls nothing back', async () => {
    answerPatches(async (memoryId) => {
      if (memoryId === 'm3') return HttpResponse.json({ error: 'nope' }, { status: 500 });
      await new Promise(() => undefined);
      return HttpResponse.json({});
    });
    const { store, user } = renderHighlights({ branchCount: 5, memory: fiveBranches, counts: { Learned: 2, New: 3 } });
    await user.click(screen.getByRole('checkbox', { name: 'Mark all as learned' }));
    await screen.findByText('All learned');
    expect(counts(store)).toEqual({ Learned: 5, New: 0 });
    expect(store.getState().memory.postsBySection.branch_3.learningStatus).toBe('Learned');
  });

  it('is not offered without branches', () => {
    renderHighlights({ branchCount: 0, markers: [] });
    expect(screen.getByText('0/0 Learned')).toBeInTheDocument();
    expect(screen.queryByRole('checkbox')).toBeNull();
  });

  it('sends nothing when no branch has a memory id', async () => {
    const { user } = renderHighlights({ branchCount: 2, counts: { Learned: 0, New: 2 } });
    expect(screen.getByText('0/2 Learned')).toBeInTheDocument();
    await user.click(screen.getByRole('checkbox', { name: 'Mark all as learned' }));
    expect(screen.getByText('All learned')).toBeInTheDocument();
    expect(seen).toEqual([]);
  });
});

describe('the cards', () => {
  it('lists the markers in branch order, a card only for branches with sub-branches, while the row counts every branch', () => {
    renderHighlights({ branchCount: 4, markers: [marker(3, 10), marker(0, 200), marker(2, 90)], counts: { Learned: 1, New: 3 } });
    expect(screen.getAllByRole('heading', { level: 3 }).map((h) => h.textContent)).toEqual(['1. Branch 0', '3. Branch 2', '4. Branch 3']);
    expect(screen.getByText('1/4 Learned ✨')).toBeInTheDocument();
    expect(screen.getByRole('progressbar')).toHaveAttribute('aria-valuenow', '25');
  });

  it('says what to do without markers', () => {
    renderHighlights({ markers: [] });
    expect(screen.getByText('Select a resource in the preview to see highlights here.')).toBeInTheDocument();
  });

  it('follows the playback: the first card before any marker, the latest one reached between them, none without a time', () => {
    const scrolled: string[] = [];
    // The test DOM draws nothing, so it has no scrolling of its own.
    HTMLElement.prototype.scrollIntoView = function (this: HTMLElement, options?: boolean | ScrollIntoViewOptions) {
      scrolled.push(`${this.querySelector('h3')?.textContent} ${JSON.stringify(options)}`);
    };
    onTestFinished(() => void delete (HTMLElement.prototype as Partial<HTMLElement>).scrollIntoView);
    const { setPlaybackTime } = renderHighlights({ markers: [marker(0, 30), marker(1, 90), marker(2, 60)] });
    const active = () => screen.queryAllByRole('listitem', { current: true }).map((li) => li.querySelector('h3')?.textContent);
    expect(active()).toEqual([]);
    setPlaybackTime(5);
    expect(active()).toEqual(['1. Branch 0']);
    setPlaybackTime(75);
    expect(active()).toEqual(['3. Branch 2']);
    setPlaybackTime(76);
    setPlaybackTime(600);
    expect(active()).toEqual(['2. Branch 1']);
    setPlaybackTime(null);
    expect(active()).toEqual([]);
    expect(scrolled).toEqual([
      '1. Branch 0 {"behavior":"smooth","block":"nearest"}',
      '3. Branch 2 {"behavior":"smooth","block":"nearest"}',
      '2. Branch 1 {"behavior":"smooth","block":"nearest"}',
    ]);
  });

  it('seeks by a reference that begins with a time, by click, Enter or Space, and not by one at 0:00', async () => {
    const { user, onSeek } = renderHighlights({ branchCount: 1 });
    const timed = screen.getByRole('button', { name: '(1:05) Reference 0' });
    await user.click(timed);
    timed.focus();
    await user.keyboard('{Enter} ');
    expect(onSeek.mock.calls).toEqual([[65], [65], [65]]);
    expect(screen.getByText('0:00 Opening 0')).not.toHaveAttribute('role');
  });
});

describe('on a public page', () => {
  it('hides the row, keeps rating and toggling inactive, and copies the branch as text', async () => {
    const { user } = renderHighlights({
      branchCount: 1,
      isPublic: true,
      memory: { branch_0: { memoryId: 'm0', learningStatus: 'Learned', signalUsefulness: 'Useful' } },
      markers: [
        marker(0, 0, {
          branchName: 'Layers',
          subbranches: [
            { name: 'Neurons', interest_type: 'concept', references: ['[01:05] Values', 'Bias'], color: '#fff' },
            { name: 'Weights', interest_type: 'insight', references: [], color: '#fff' },
          ],
        }),
      ],
    });
    expect(screen.queryByRole('progressbar')).toBeNull();
    expect(screen.queryByRole('checkbox')).toBeNull();
    expect(screen.getByRole('button', { name: /Learned ✨/ })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Very Useful' })).toHaveAttribute('aria-disabled', 'true');
    await user.click(screen.getByRole('button', { name: 'Very Useful' }));
    await user.click(screen.getByRole('button', { name: 'Copy' }));
    expect(await navigator.clipboard.readText()).toBe('Layers\n  • Neurons\n    - [01:05] Values\n    - Bias\n  • Weights');
    expect(seen).toEqual([]);
  });
});
