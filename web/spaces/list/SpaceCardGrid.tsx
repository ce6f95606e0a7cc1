import type { Space } from '../../foundation/records';
import { CompactSpaceCard } from './CompactSpaceCard';
import type { SpaceActions } from './useSpaceActions';

export interface SpaceCardGridProps {
  spaces: readonly Space[];
  actions: SpaceActions;
  selectMode: boolean;
  selectedIds: readonly string[];
  onToggleSelect: (spaceId: string) => void;
}

/** The spaces page's cards, in the order given. */
export function SpaceCardGrid({ spaces, actions, selectMode, selectedIds, onToggleSelect }: SpaceCardGridProps) {
  return (
    <div className="spaces-card-grid">
      {spaces.map((space) => (
        <CompactSpaceCard
          key={space.id}
          space={space}
          onOpen={actions.handleOpenSpace}
          onRename={actions.handleRenameSpace}
          onDelete={actions.handleDeleteSpace}
          selectMode={selectMode}
          isSelected={selectedIds.includes(space.id)}
          onToggleSelect={onToggleSelect}
        />
      ))}
    </div>
  );
}
