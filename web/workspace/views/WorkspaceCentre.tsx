import { ProgressBox } from '../run/ProgressBox';
import { progressLabel, type AnalysisProgressState } from '../run/progressStep';
import { WorkspaceTabBar, type WorkspaceTabBarProps } from '../tabs/WorkspaceTabBar';
import { CentreView, type CentreViewProps } from './CentreView';

export interface WorkspaceCentreProps {
  /** The tab bar, while a resource with an id is open. */
  tabs: WorkspaceTabBarProps | null;
  progress: AnalysisProgressState;
  view: CentreViewProps;
}

/** The centre pane: the tab bar stuck to its top, the chosen view, and the run's progress floating over it. */
export function WorkspaceCentre({ tabs, progress, view }: WorkspaceCentreProps) {
  return (
    <div className="workspace-centre">
      {tabs && <WorkspaceTabBar {...tabs} />}
      <div className="workspace-centre-view">
        <CentreView {...view} />
      </div>
      {progress.isAnalyzing && <ProgressBox percent={progress.progress}>{progressLabel(progress)}</ProgressBox>}
    </div>
  );
}
