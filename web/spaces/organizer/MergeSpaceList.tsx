import type { Space } from '../../foundation/records';
import { mergeTexts } from './mergeTexts';

export interface MergeSpaceListProps {
  spaces: Space[];
  /** The spaces picked so far, in picking order. */
  selection: Space[];
  onToggle: (space: Space) => void;
  /** Puts the confirm command into the message input, for the user to send. */
  onConfirm: () => void;
}

/** The spaces a merge can pick from; each row picks or unpicks its space. */
export function MergeSpaceList({ spaces, selection, onToggle, onConfirm }: MergeSpaceListProps) {
  const picked = new Set(selection.map((space) => space.id));
  return (
    <div className="merge-space-list">
      <p className="merge-space-list-heading">
        <span>{mergeTexts.listHeading}</span>
        {selection.length > 0 && <span className="merge-space-list-count">{mergeTexts.selectedCount(selection.length)}</span>}
      </p>
      {spaces.map((space) => {
        const isPicked = picked.has(space.id);
        return (
          <button
            key={space.id}
            type="button"
            className={isPicked ? 'suggested-space selected' : 'suggested-space'}
            aria-pressed={isPicked}
            onClick={() => onToggle(space)}
          >
            <span className="suggested-space-title">{isPicked ? `✓ ${space.title}` : space.title}</span>
            <span aria-hidden>{isPicked ? '✓' : '→'}</span>
          </button>
        );
      })}
      {selection.length >= 2 && (
        <button type="button" className="message-command-button" onClick={onConfirm}>
          {mergeTexts.confirmButton(selection.length)}
        </button>
      )}
    </div>
  );
}
