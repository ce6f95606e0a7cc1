import { useAppSelector } from '../../foundation/store';
import type { HighlightMarker } from '../workspaceRecords';
import { HighlightCardsSidebar } from './HighlightCardsSidebar';
import { HighlightsProgress } from './HighlightsProgress';
import type { LearningHandlers } from './useLearningHandlers';

export interface HighlightsViewProps {
  markers: HighlightMarker[];
  /** The player's current second, or null before it reported one. */
  playbackTime: number | null;
  onReferenceClick: (seconds: number) => void;
  spaceId: string;
  resourceId: string;
  isPublic: boolean;
  learning: LearningHandlers;
}

/** "2. Highlights": the learned-branches row (for the owner) above one card per branch, following the playback. */
export function HighlightsView({ markers, playbackTime, onReferenceClick, spaceId, resourceId, isPublic, learning }: HighlightsViewProps) {
  const branchCount = useAppSelector((state) => state.resources.currentAnalysis?.hierarchy.branches?.length ?? 0);
  const learned = useAppSelector((state) => state.resources.currentResource?.learningCounts?.Learned ?? 0);
  const branchMemory = useAppSelector((state) => state.memory.postsBySection);
  return (
    <div className="highlights-view">
      {!isPublic && (
        <HighlightsProgress
          learned={learned}
          branchCount={branchCount}
          marking={learning.marking}
          rollingBack={learning.rollingBack}
          onMarkAllLearned={() => learning.markAllLearned(branchCount)}
          onMarkAllNotLearned={() => learning.markAllNotLearned(branchCount)}
        />
      )}
      <HighlightCardsSidebar
        markers={markers}
        playbackTime={playbackTime}
        onReferenceClick={onReferenceClick}
        branchMemory={branchMemory}
        onSignalStrengthChange={learning.rateBranchUsefulness}
        onToggleLearningStatus={learning.toggleBranchLearningStatus}
        spaceId={spaceId}
        resourceId={resourceId}
        isPublic={isPublic}
      />
    </div>
  );
}
