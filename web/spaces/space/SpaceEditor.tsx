import type { Space } from '../../foundation/records';

export interface SpaceEditorProps {
  userSpace: Space;
  /** Called after a successful save with the addresses of the saved links. */
  onDiscover: (links: string[]) => void;
  onCancel: () => void;
}

/** Stands in for the space editor until it is built: its frame and a way to close it. */
export function SpaceEditor({ userSpace, onCancel }: SpaceEditorProps) {
  return (
    <section className="space-edit-container" data-screen="SpaceEditor">
      <h2 className="screen-placeholder-name">SpaceEditor: {userSpace.title}</h2>
      <button type="button" onClick={onCancel}>
        Cancel
      </button>
    </section>
  );
}
