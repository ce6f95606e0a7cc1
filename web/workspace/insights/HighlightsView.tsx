import { useAppSelector } from '../../foundation/store';
import type { HighlightMarker } from '../workspaceRecords';
import { SlotPlaceholder } from '../views/SlotPlaceholder';

export interface HighlightsViewProps {
  markers: HighlightMarker[];
  /** The player's current second, or null before it reported one. */
  playbackTime: number | null;
  onReferenceClick: (seconds: number) => void;
  spaceId: string;
  resourceId: string;
  isPublic: boolean;
}

/** Holds the highlights view until it is built: each branch of the analysis with its learning status. */
export function HighlightsView({ markers, playbackTime, spaceId, resourceId, isPublic }: HighlightsViewProps) {
  const branches = useAppSelector((state) => state.resources.currentAnalysis?.hierarchy.branches) ?? [];
  const memory = useAppSelector((state) => state.memory.postsBySection);
  return (
    <SlotPlaceholder slot="highlights" title="Highlights" given={{ markers: markers.length, playbackTime, spaceId, resourceId, isPublic }}>
      <ul className="workspace-slot-outline">
        {branches.map((branch, i) => (
          <li key={i}>
            {branch.name}: {memory[`branch_${i}`]?.learningStatus || 'New'}
          </li>
        ))}
      </ul>
    </SlotPlaceholder>
  );
}
