import { NotesTabButton } from '../layout/NotesTabButton';
import { isTabActive, WORKSPACE_TABS, type WorkspaceTab } from './workspaceTabs';

export interface WorkspaceTabBarProps {
  viewType: string;
  graphTab: string;
  onSelect: (tab: WorkspaceTab) => void;
  /** The "Notes" button shows while the notes pane is closed. */
  notesOpen: boolean;
  onOpenNotes: () => void;
}

/** The bar over the centre pane: the five views, and "Notes" at its right end. */
export function WorkspaceTabBar({ viewType, graphTab, onSelect, notesOpen, onOpenNotes }: WorkspaceTabBarProps) {
  return (
    <div className="workspace-tab-bar">
      <div className="workspace-tab-bar-tabs" role="tablist" aria-label="Workspace views">
        {WORKSPACE_TABS.map((tab) => {
          const active = isTabActive(tab, viewType, graphTab);
          return (
            <button
              key={tab.view}
              type="button"
              role="tab"
              aria-selected={active}
              className={active ? 'workspace-tab-bar-tab workspace-tab-bar-tab--active' : 'workspace-tab-bar-tab'}
              onClick={() => onSelect(tab)}
            >
              {tab.label}
            </button>
          );
        })}
      </div>
      {!notesOpen && <NotesTabButton isActive={false} onClick={onOpenNotes} className="workspace-tab-bar-notes" />}
    </div>
  );
}
