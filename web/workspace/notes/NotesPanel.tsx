import { SlotPlaceholder } from '../views/SlotPlaceholder';

/** Holds the notes pane's content until the notes panel is built. */
export function NotesPanel() {
  return <SlotPlaceholder slot="notes-panel" title="Notes" />;
}
