import CircularProgress from '@mui/material/CircularProgress';
import { useEffect, useMemo, useState } from 'react';
import { Link, useNavigate } from 'react-router';
import type { Space } from '../../foundation/records';
import { buildGoalSpacePrefs, getGoalSpacePrefs, orderGoalSpaces, type GoalMemory, type RelevanceTier } from '../../foundation/ranking';
import { selectCurrentUser, useAppSelector } from '../../foundation/store';
import { CompactSpaceCard, fetchRankingPool, useSpaceActions } from '../../spaces';

const BANNER_SIZE = 5;
const GRADIENTS = 4;

export interface GoalRankBannerProps {
  activeGoal: GoalMemory;
  goals: GoalMemory[];
}

interface BannerEntry {
  space: Space;
  tier: RelevanceTier;
}

/** The five spaces that fit the goal best, its pinned ones first. */
export function GoalRankBanner({ activeGoal, goals }: GoalRankBannerProps) {
  const navigate = useNavigate();
  const userId = useAppSelector(selectCurrentUser)?.id ?? null;
  const [shown, setShown] = useState<{ entries: BannerEntry[]; forKey: string | null }>({ entries: [], forKey: null });

  const prefs = useMemo(() => getGoalSpacePrefs(buildGoalSpacePrefs(goals), activeGoal.id), [goals, activeGoal.id]);
  // The effect keys on content, not on object identity: the page hands new goal objects on every change of its list.
  const model = activeGoal.payload?.model ?? null;
  const modelKey = JSON.stringify(model);
  const pinsKey = prefs.pinned.join('\n');
  const removedKey = prefs.removed.join('\n');
  const requestKey = JSON.stringify([activeGoal.id, modelKey, pinsKey, removedKey, userId]);

  useEffect(() => {
    if (userId === null) return;
    let cancelled = false;
    const goalModel = JSON.parse(modelKey) as typeof model;
    const goalPrefs = { pinned: pinsKey === '' ? [] : pinsKey.split('\n'), removed: removedKey === '' ? [] : removedKey.split('\n') };
    fetchRankingPool(userId).then(
      (candidates) => {
        if (cancelled) return;
        const ordered = orderGoalSpaces({ candidates, model: goalModel, prefs: goalPrefs }).slice(0, BANNER_SIZE);
        const entries = ordered.map((entry): BannerEntry => ({ space: entry.space, tier: entry.pinned ? 'high' : entry.tier }));
        setShown({ entries, forKey: requestKey });
      },
      () => {
        // A failed load keeps the cards already shown.
        if (!cancelled) setShown((current) => ({ ...current, forKey: requestKey }));
      },
    );
    return () => {
      cancelled = true;
    };
  }, [requestKey, modelKey, pinsKey, removedKey, userId]);

  const { entries } = shown;
  const loading = userId !== null && shown.forKey !== requestKey;

  const spaces = useMemo(() => entries.map((entry) => entry.space), [entries]);
  const { handleOpenSpace, handleRenameSpace, handleDeleteSpace } = useSpaceActions(spaces);

  return (
    <section className="goal-rank-banner">
      <div className="goal-rank-banner-head">
        <Link className="goal-rank-banner-more" to={`/spaces?focus=${encodeURIComponent(activeGoal.id)}`}>
          See more →
        </Link>
      </div>
      {loading && (
        <p className="goal-rank-banner-loading">
          <CircularProgress size={16} /> Finding relevant spaces…
        </p>
      )}
      {entries.length > 0 ? (
        <div className="goal-rank-banner-grid">
          {entries.map((entry, index) => (
            <div key={entry.space.id} className={`goal-rank-banner-card goal-rank-banner-card--tone${index % GRADIENTS}`}>
              <CompactSpaceCard
                space={entry.space}
                relevanceTier={entry.tier}
                onOpen={handleOpenSpace}
                onRename={(id, title) => void handleRenameSpace(id, title)}
                onDelete={(id) => void handleDeleteSpace(id)}
                hideMenu
              />
            </div>
          ))}
        </div>
      ) : (
        !loading && (
          <p className="goal-rank-banner-empty">
            Not dedicated space for this goal yet. You can{' '}
            <button type="button" className="goal-rank-banner-create" onClick={() => navigate('/create-space')}>
              Create Space
            </button>
          </p>
        )
      )}
    </section>
  );
}
