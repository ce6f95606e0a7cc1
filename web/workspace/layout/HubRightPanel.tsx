import { NotesPanel } from '../notes/NotesPanel';
import { NotesTabButton } from './NotesTabButton';

export const COMMENTS_TAB = 'comments';

export interface HubRightPanelProps {
  activeTab: string;
  /** For the pane's other tabs; "comments" is its only one so far. */
  onTabChange: (tab: string) => void;
  onClose: () => void;
}

/** The right pane: its open tab in the header (pressing it closes the pane) and the tab's content below. */
export function HubRightPanel({ activeTab, onClose }: HubRightPanelProps) {
  return (
    <aside className="hub-right-panel" aria-label="Notes pane">
      <div className="hub-right-panel-header">
        <NotesTabButton isActive onClick={onClose} />
      </div>
      <div className="hub-right-panel-body">{activeTab === COMMENTS_TAB && <NotesPanel />}</div>
    </aside>
  );
}
