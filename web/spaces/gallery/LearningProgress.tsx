import type { LearningProgressValue } from './learningProgress';

/** A pink bar filled to the learned share and "<learned>/<total> learned", or the text for nothing learned yet. */
export function LearningProgress({ progress }: { progress: LearningProgressValue | null }) {
  if (!progress || progress.total <= 0) return <p className="learning-progress learning-progress--empty">No learning progress yet</p>;
  const percent = Math.round((progress.learned / progress.total) * 100);
  return (
    <div className="learning-progress">
      <div className="learning-progress-track" role="progressbar" aria-valuenow={percent} aria-valuemin={0} aria-valuemax={100}>
        <div className="learning-progress-fill" style={{ width: `${percent}%` }} />
      </div>
      <span className="learning-progress-label">
        {progress.learned}/{progress.total} learned
      </span>
    </div>
  );
}
