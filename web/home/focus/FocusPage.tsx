import TrackChangesIcon from '@mui/icons-material/TrackChanges';
import { lazy, Suspense, useCallback, useState } from 'react';
import { FloatingAgentsCanvas } from '../canvas/FloatingAgentsCanvas';
import { SpaceCanvas } from '../canvas/SpaceCanvas';
import type { GapQueue } from './gapQueue';
import { GoalCaptureForm } from './GoalCaptureForm';
import { GoalList } from './GoalList';
import { GoalRankBanner } from './GoalRankBanner';
import { QueueList } from './QueueList';
import { QueueProgress } from './QueueProgress';
import { useFocusGoals } from './useFocusGoals';
import { useGapQueue } from './useGapQueue';

// The graph library is heavy: it loads with the first visit to the Graph view.
const FocusGraphView = lazy(() => import('./graph/FocusGraphView').then((m) => ({ default: m.FocusGraphView })));

type FocusView = 'list' | 'graph' | 'space';

const VIEWS: { id: FocusView; label: string }[] = [
  { id: 'list', label: 'List' },
  { id: 'graph', label: 'Graph' },
  { id: 'space', label: 'Space' },
];

const LOADING_TEXT = 'Finding your best next resources…';

function ListBody({ queue, loading, error }: { queue: GapQueue | null; loading: boolean; error: string | null }) {
  if (loading) return <p className="focus-page-status">{LOADING_TEXT}</p>;
  if (error) return <p className="focus-page-error" role="alert">{error}</p>;
  if (!queue) return null;
  if (queue.queue.length === 0) return <p className="focus-page-status">🎉 All caught up! No gaps to fill right now.</p>;
  return <QueueList items={queue.queue} />;
}

const NO_NODES: GapQueue['nodes'] = [];
const NO_EDGES: GapQueue['edges'] = [];

/** Learning goals in a sidebar, and what to learn next for the chosen one. */
export function FocusPage() {
  const { goals, selectedId, creating, selectGoal, removeGoal, addGoal } = useFocusGoals();
  const selectedGoal = goals.find((goal) => goal.id === selectedId) ?? null;
  const { queue, loading, error } = useGapQueue(selectedGoal?.id ?? null);
  const [view, setView] = useState<FocusView>('list');
  const showList = useCallback(() => setView('list'), []);

  return (
    <div className="focus-page" data-screen="FocusPage">
      <SpaceCanvas />
      <FloatingAgentsCanvas />
      <div className="focus-page-content">
        <div className="focus-page-row">
          <aside className="focus-page-sidebar">
            <GoalCaptureForm onSubmit={addGoal} isLoading={creating} />
            <GoalList goals={goals} selectedId={selectedId} onSelect={selectGoal} onRemove={removeGoal} />
          </aside>
          <main className="focus-page-main">
            {selectedGoal === null ? (
              <div className="focus-page-empty">
                <TrackChangesIcon className="focus-page-empty-icon" />
                <p>Select a goal from the left to see what to learn next.</p>
              </div>
            ) : (
              <>
                <header className="focus-page-head">
                  <div className="focus-page-title">
                    <h1>🕐 What to learn next</h1>
                    <p className="focus-page-hint">You can ⌘/Ctrl+click to open in a new tab</p>
                  </div>
                  {queue && view !== 'space' && <QueueProgress queue={queue} />}
                  <div className="focus-page-views" role="group" aria-label="View">
                    {VIEWS.map(({ id, label }) => (
                      <button
                        key={id}
                        type="button"
                        className={`focus-page-view${view === id ? ' focus-page-view--active' : ''}`}
                        aria-pressed={view === id}
                        onClick={() => setView(id)}
                      >
                        {label}
                      </button>
                    ))}
                  </div>
                </header>
                {view === 'list' && <ListBody queue={queue} loading={loading} error={error} />}
                {view === 'graph' &&
                  (error ? (
                    <p className="focus-page-error" role="alert">{error}</p>
                  ) : (
                    <div className="focus-page-graph">
                      <Suspense fallback={<p className="focus-page-status">{LOADING_TEXT}</p>}>
                        <FocusGraphView
                          key={selectedGoal.id}
                          nodes={queue?.nodes ?? NO_NODES}
                          edges={queue?.edges ?? NO_EDGES}
                          onViewListForLens={showList}
                        />
                      </Suspense>
                      {!queue && !loading && <p className="focus-page-graph-empty">No graph data yet.</p>}
                      {loading && <p className="focus-page-graph-loading">{LOADING_TEXT}</p>}
                    </div>
                  ))}
                {view === 'space' && <GoalRankBanner activeGoal={selectedGoal} goals={goals} />}
              </>
            )}
          </main>
        </div>
      </div>
    </div>
  );
}
