import HistoryIcon from '@mui/icons-material/History';
import ShuffleRoundedIcon from '@mui/icons-material/ShuffleRounded';
import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { getRecentResources } from '../../foundation/api';
import { clearShuffledResources } from '../../foundation/store';
import { useHomeDispatch, useHomeSelector } from '../hooks';
import { LearningMetricsPanel } from '../metrics/LearningMetricsPanel';
import { StarterPicker } from '../starter/StarterPicker';
import { boardItems } from './boardItems';
import { ResourceQueueRow } from './ResourceQueueRow';
import { learningProgress } from './rowFigures';
import { useFirstBoardLoad } from './useFirstBoardLoad';

/** The metrics, then what to learn next: the newest resources, or the starter picker for an account without any. */
export function LearningBoard() {
  const dispatch = useHomeDispatch();
  const navigate = useNavigate();
  const userId = useHomeSelector((state) => state.user.currentUser?.id);
  const recent = useHomeSelector((state) => state.resources.recentResources);
  const shuffled = useHomeSelector((state) => state.resources.shuffledResources);
  const loaded = useFirstBoardLoad(userId);
  const [recentBusy, setRecentBusy] = useState(false);
  const [shuffleBusy, setShuffleBusy] = useState(false);
  const items = useMemo(() => boardItems(recent, shuffled), [recent, shuffled]);

  // Each button locks only itself, so both requests may run at once; the store
  // applies each answer as it comes, and a failure leaves the list as it was.
  const reload = async (shuffle: boolean, setBusy: (busy: boolean) => void) => {
    setBusy(true);
    dispatch(clearShuffledResources());
    await dispatch(getRecentResources({ limit: 10, shuffle }));
    setBusy(false);
  };

  if (!loaded) return <div className="learning-board learning-board--loading" aria-busy="true" />;

  return (
    <div className="learning-board">
      <div className="learning-board-metrics">
        <LearningMetricsPanel />
      </div>
      {recent.length === 0 ? (
        <StarterPicker />
      ) : (
        <section className="learning-board-next" aria-labelledby="learning-board-next-title">
          <header className="learning-board-next-header home-page-section-header">
            <h2 id="learning-board-next-title" className="learning-board-next-title home-page-section-title">
              🕐 What to learn next
            </h2>
            <div className="learning-board-next-actions">
              <button
                type="button"
                className="learning-board-button"
                aria-label="Recent"
                disabled={recentBusy}
                onClick={() => void reload(false, setRecentBusy)}
              >
                <HistoryIcon fontSize="small" aria-hidden="true" />
                <span className="learning-board-button-text">Recent</span>
              </button>
              <button
                type="button"
                className={shuffleBusy ? 'learning-board-button learning-board-button--shuffling' : 'learning-board-button'}
                aria-label={shuffleBusy ? 'Shuffling...' : 'Shuffle'}
                disabled={shuffleBusy}
                onClick={() => void reload(true, setShuffleBusy)}
              >
                <ShuffleRoundedIcon className="learning-board-button-icon" fontSize="small" aria-hidden="true" />
                <span className="learning-board-button-text">{shuffleBusy ? 'Shuffling...' : 'Shuffle'}</span>
              </button>
            </div>
          </header>
          <div className="learning-board-rows">
            {items.map((resource, index) => {
              const progress = learningProgress(resource.learningCounts);
              return (
                <ResourceQueueRow
                  key={`${resource.spaceId}/${resource.id}`}
                  rank={index + 1}
                  title={resource.title ?? ''}
                  link={resource.link}
                  resourceType={resource.resourceType}
                  createdAt={resource.createdAt}
                  duration={resource.duration}
                  progress={progress}
                  minutesRule="always"
                  progressPercent={progress.total > 0 ? (progress.learned / progress.total) * 100 : 0}
                  enterDelay={index * 0.1}
                  onOpen={() => navigate(`/open-space/${resource.spaceId}/${resource.id}`)}
                />
              );
            })}
          </div>
        </section>
      )}
    </div>
  );
}
