export interface HighlightsProgressProps {
  learned: number;
  branchCount: number;
  marking: boolean;
  rollingBack: boolean;
  onMarkAllLearned: () => void;
  onMarkAllNotLearned: () => void;
}

/** How many of the resource's branches are learned, with "All learned" to mark or clear them all at once. */
export function HighlightsProgress({ learned, branchCount, marking, rollingBack, onMarkAllLearned, onMarkAllNotLearned }: HighlightsProgressProps) {
  const percent = branchCount > 0 ? (learned / branchCount) * 100 : 0;
  const allLearned = branchCount > 0 && learned === branchCount;
  return (
    <div className="highlights-progress">
      <div className="highlights-progress-track" role="progressbar" aria-valuenow={Math.round(percent)} aria-valuemin={0} aria-valuemax={100}>
        <div className="highlights-progress-fill" style={{ width: `${percent}%`, minWidth: percent > 0 ? 8 : 0 }} />
      </div>
      <span className="highlights-progress-text">
        {learned}/{branchCount} Learned{learned > 0 && ' ✨'}
      </span>
      {branchCount > 0 && (
        <label className="highlights-progress-all">
          <input
            type="checkbox"
            checked={allLearned}
            disabled={marking || rollingBack}
            aria-label={allLearned ? 'Mark all as not learned' : 'Mark all as learned'}
            onChange={allLearned ? onMarkAllNotLearned : onMarkAllLearned}
          />
          <span>{marking ? 'Marking…' : rollingBack ? 'Rolling back…' : 'All learned'}</span>
        </label>
      )}
    </div>
  );
}
