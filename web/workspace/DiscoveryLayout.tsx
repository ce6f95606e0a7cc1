import { useCallback, useState } from 'react';
import { type Resource, type Space, ViewType } from '../foundation/records';
import { clearAllAnalyses, useAppDispatch, useAppSelector } from '../foundation/store';
import { useLearningHandlers } from './insights/useLearningHandlers';
import { COMMENTS_TAB, HubRightPanel } from './layout/HubRightPanel';
import { isPreviewExpanded, previewWidth } from './layout/paneWidths';
import { SplitLayout } from './layout/SplitLayout';
import { useLearningCountSeeding } from './learning/useLearningCountSeeding';
import { useLearningMemory } from './learning/useLearningMemory';
import { ContentPreview } from './preview/ContentPreview';
import { useAnalysisRun } from './run/useAnalysisRun';
import { WorkspaceCentre } from './views/WorkspaceCentre';
import { SIGNAL_GRAPH_TAB, type WorkspaceTab } from './tabs/workspaceTabs';
import { INITIAL_ZOOM } from './views/zoom';
import type { HighlightMarker, PdfLocation, SeekRequest } from './workspaceRecords';

/** What the space page hands the workspace of one open resource. */
export interface DiscoveryLayoutProps {
  /** The open space with its resources. */
  userSpace: Space;
  /** The open resource's link; the space page builds the workspace anew when it changes. */
  selectedLink: string;
  viewType: ViewType;
  setViewType: (view: ViewType) => void;
  /** The space page's link setter; the preview opens other resources through their addresses instead. */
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
  /** The space page's editor opener, given to the owner outside public view; no pane of the workspace offers it. */
  onSpaceSettings?: () => void;
}

/**
 * The study screen of one open resource: the preview on the left, the view the
 * tab bar chose in the centre, the notes on the right while their pane is open.
 * It runs the resource's analysis whenever the insight map is shown. The space
 * page builds it anew for every link, so all of its own state starts over then;
 * the pane widths, the notes pane and the view belong to the space page.
 */
export function DiscoveryLayout(props: DiscoveryLayoutProps) {
  // Keyed by the link here too, so no caller can hand one resource's seek, markers or zoom to the next.
  return <Workspace key={props.selectedLink} {...props} />;
}

function Workspace({
  userSpace,
  selectedLink,
  viewType,
  setViewType,
  mindmapGraphTab,
  onMindmapGraphTabChange,
  isPublic = false,
  accessToken,
  leftPanelWidth,
  onLeftPanelWidthChange,
  rightPanelOpen,
  rightPanelTab,
  onOpenRightPanel,
  onCloseRightPanel,
  onRightPanelTabChange,
  onDeleteResource,
}: DiscoveryLayoutProps) {
  const dispatch = useAppDispatch();
  const currentResource = useAppSelector((state) => state.resources.currentResource);
  const currentAnalysis = useAppSelector((state) => state.resources.currentAnalysis);
  const questionAnalysis = useAppSelector((state) => state.resources.currentQuestionAnalysis);
  const resourceId = currentResource?.id;
  const hasResources = (userSpace.resources?.length ?? 0) > 0 || (userSpace.resourceCount ?? 0) > 0;

  const [seekRequest, setSeekRequest] = useState<SeekRequest | null>(null);
  const [pdfLocation, setPdfLocation] = useState<PdfLocation | null>(null);
  const [markers, setMarkers] = useState<HighlightMarker[]>([]);
  const [playback, setPlayback] = useState<{ resourceId?: string; seconds: number | null }>({ resourceId, seconds: null });
  const [zoomLevel, setZoomLevel] = useState(INITIAL_ZOOM);
  const [graphTab, setGraphTab] = useState(SIGNAL_GRAPH_TAB);

  // The player's time belongs to the resource it was reported for.
  const playbackTime = playback.resourceId === resourceId ? playback.seconds : null;
  if (viewType === ViewType.MINDMAP && mindmapGraphTab && mindmapGraphTab !== graphTab) setGraphTab(mindmapGraphTab);

  const { progress, resetPhase } = useAnalysisRun({ spaceId: userSpace.id, resourceId, hasResources, viewType });
  useLearningCountSeeding(userSpace.id, currentResource, currentAnalysis);
  useLearningMemory(userSpace.id, resourceId, isPublic);
  const learning = useLearningHandlers(userSpace.id, resourceId);

  const getResourceInsightStatus = useCallback(
    (resource: Resource) => (progress.isAnalyzing && resource.id === resourceId ? 'analyzing' : undefined),
    [progress.isAnalyzing, resourceId],
  );
  const onPlaybackTimeChange = useCallback((seconds: number) => setPlayback({ resourceId, seconds }), [resourceId]);
  const onSeek = useCallback(
    (seconds: number) => setSeekRequest((last) => ({ seconds, requestId: (last?.requestId ?? 0) + 1 })),
    [],
  );
  const onBack = useCallback(() => {
    dispatch(clearAllAnalyses());
    resetPhase();
  }, [dispatch, resetPhase]);

  const selectTab = (tab: WorkspaceTab) => {
    if (tab.view === ViewType.MINDMAP) {
      setGraphTab(SIGNAL_GRAPH_TAB);
      onMindmapGraphTabChange(SIGNAL_GRAPH_TAB);
    }
    setViewType(tab.view);
  };

  return (
    <div className="discovery-layout">
      <SplitLayout
        leftWidth={leftPanelWidth}
        onLeftWidthChange={onLeftPanelWidthChange}
        leftPanel={
          <ContentPreview
            selectedLink={selectedLink}
            userSpace={userSpace}
            isPublic={isPublic}
            onDeleteResource={onDeleteResource}
            timestamp={seekRequest}
            pdfLocation={pdfLocation}
            analysisData={currentAnalysis?.hierarchy}
            isPreviewPanelExpanded={isPreviewExpanded(leftPanelWidth)}
            onPreviewExpandChange={(expand) => onLeftPanelWidthChange(previewWidth(expand, window.innerWidth))}
            getResourceInsightStatus={getResourceInsightStatus}
            onHighlightMarkersChange={setMarkers}
            onPlaybackTimeChange={onPlaybackTimeChange}
            onBack={onBack}
          />
        }
        centerPanel={
          <WorkspaceCentre
            tabs={
              resourceId
                ? { viewType, graphTab, onSelect: selectTab, notesOpen: rightPanelOpen, onOpenNotes: () => onOpenRightPanel(COMMENTS_TAB) }
                : null
            }
            progress={progress}
            view={{
              viewType,
              spaceId: userSpace.id,
              resource: currentResource,
              selectedLink,
              analysis: currentAnalysis,
              questionAnalysis,
              isPublic,
              accessToken,
              zoomLevel,
              onZoomChange: setZoomLevel,
              markers,
              playbackTime,
              onSeek,
              onPdfLocationChange: setPdfLocation,
              learning,
            }}
          />
        }
        rightPanel={
          rightPanelOpen ? (
            <HubRightPanel activeTab={rightPanelTab} onTabChange={onRightPanelTabChange} onClose={onCloseRightPanel} />
          ) : undefined
        }
      />
    </div>
  );
}
