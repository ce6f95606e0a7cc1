import type { Space, ViewType } from '../foundation/records';

/** What the space page hands the workspace of one open resource. */
export interface DiscoveryLayoutProps {
  /** The open space with its resources. */
  userSpace: Space;
  /** The open resource's link; the space page builds the workspace anew when it changes. */
  selectedLink: string;
  viewType: ViewType;
  setViewType: (view: ViewType) => void;
  setSelectedLink: (link: string) => void;
  /** The map's graph tab: "signal". */
  mindmapGraphTab: string;
  onMindmapGraphTabChange: (tab: string) => void;
  isPublic?: boolean;
  /** The public page's share token. */
  accessToken?: string;
  /** Kept by the space page (starting at 400) so it survives rebuilds. */
  leftPanelWidth: number;
  onLeftPanelWidthChange: (width: number) => void;
  rightPanelOpen: boolean;
  /** "comments". */
  rightPanelTab: string;
  /** Opens the notes pane on that tab, "comments" when none is named. */
  onOpenRightPanel: (tab?: string) => void;
  onCloseRightPanel: () => void;
  onRightPanelTabChange: (tab: string) => void;
  /** Deletes a resource of the space, the open one when no id is given; only for the owner outside public view. */
  onDeleteResource?: (resourceId?: string) => Promise<void>;
  /** Opens the space's settings; only for the owner outside public view. */
  onSpaceSettings?: () => void;
}

function describeProps(props: DiscoveryLayoutProps): Record<string, unknown> {
  return Object.fromEntries(
    Object.entries(props).map(([name, value]) => {
      if (typeof value === 'function') return [name, 'function'];
      if (name === 'userSpace') return [name, { id: props.userSpace.id, title: props.userSpace.title }];
      return [name, value];
    }),
  );
}

/** Stands in for the workspace until it is built: it shows the props it was given. */
export function DiscoveryLayout(props: DiscoveryLayoutProps) {
  return (
    <section className="screen-placeholder" data-screen="DiscoveryLayout">
      <h1 className="screen-placeholder-name">DiscoveryLayout</h1>
      <pre className="discovery-layout-props" data-testid="discovery-layout-props">
        {JSON.stringify(describeProps(props), null, 2)}
      </pre>
    </section>
  );
}
