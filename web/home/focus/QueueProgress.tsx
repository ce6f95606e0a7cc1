import type { GapQueue } from './gapQueue';

function numberOr0(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

/** What the progress block counts: insights when the queue has any, else resources. */
export function queueProgressFigures(queue: GapQueue) {
  const insights = numberOr0(queue.totalSituationCount);
  const percent = Math.round(100 * numberOr0(queue.coverageScore));
  return insights > 0
    ? { count: numberOr0(queue.totalSituationLearned), total: insights, label: 'insights learned', percent }
    : { count: numberOr0(queue.learnedCount), total: numberOr0(queue.totalCandidates), label: 'resources covered', percent };
}

export function QueueProgress({ queue }: { queue: GapQueue }) {
  const { count, total, label, percent } = queueProgressFigures(queue);
  return (
    <div className="queue-progress">
      <span className="queue-progress-figures">
        {count}/{total} {label}
        <span className="queue-progress-percent">{percent}%</span>
      </span>
      <span
        className="queue-progress-bar"
        role="progressbar"
        aria-valuenow={percent}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-label={`${percent}% complete`}
      >
        {/* A sliver shows even at 0 %. */}
        <span className="queue-progress-bar-fill" style={{ width: `${Math.max(percent, 1)}%` }} />
      </span>
    </div>
  );
}
