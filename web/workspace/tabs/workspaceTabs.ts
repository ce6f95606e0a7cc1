import { ViewType } from '../../foundation/records';

/** The map's graph tab the "1. Insight Map" tab shows. */
export const SIGNAL_GRAPH_TAB = 'signal';

export interface WorkspaceTab {
  label: string;
  view: ViewType;
}

/** The centre pane's tabs in their order; their labels are shown in capitals by the style sheet. */
export const WORKSPACE_TABS: readonly WorkspaceTab[] = [
  { label: '1. Insight Map', view: ViewType.MINDMAP },
  { label: '2. Highlights', view: ViewType.HIGHTLIGHTS },
  { label: '3. Questions', view: ViewType.QUESTIONS },
  { label: '4. Lessons', view: ViewType.EXERCISES },
  { label: '5. Screenshots', view: ViewType.SNAPSHOTS },
];

export function isTabActive(tab: WorkspaceTab, viewType: string, graphTab: string): boolean {
  if (tab.view === ViewType.MINDMAP) return viewType === ViewType.MINDMAP && graphTab === SIGNAL_GRAPH_TAB;
  return viewType === tab.view;
}
