import { lazy, Suspense } from 'react';
import { ViewType, type QuestionAnalysis, type Resource, type ResourceAnalysis } from '../../foundation/records';
import { SnapshotGallery } from '../gallery/SnapshotGallery';
import { HighlightsView } from '../insights/HighlightsView';
import { QuestionCardsSidebar } from '../insights/QuestionCardsSidebar';
import type { LearningHandlers } from '../insights/useLearningHandlers';
import { ExercisesView } from '../lessons/ExercisesView';
import { ProgressBox } from '../run/ProgressBox';
import type { HighlightMarker, PdfLocation } from '../workspaceRecords';
import { ZoomButtons } from './ZoomButtons';
import { zoomIn, zoomOut } from './zoom';

// The map and its libraries load when it is first shown.
const MapVisualization = lazy(() => import('../map/MapVisualization'));

export interface CentreViewProps {
  viewType: string;
  spaceId: string;
  resource: Resource | null;
  selectedLink: string;
  analysis: ResourceAnalysis | null;
  questionAnalysis: QuestionAnalysis | null;
  isPublic: boolean;
  accessToken?: string;
  zoomLevel: number;
  onZoomChange: (zoom: number) => void;
  markers: HighlightMarker[];
  playbackTime: number | null;
  onSeek: (seconds: number) => void;
  onPdfLocationChange: (location: PdfLocation) => void;
  learning: LearningHandlers;
}

/** The view of the centre pane that the tab bar chose. */
export function CentreView(props: CentreViewProps) {
  const { viewType, spaceId, resource, analysis, isPublic, accessToken, onSeek } = props;
  const resourceId = resource?.id ?? '';

  switch (viewType) {
    case ViewType.MINDMAP:
      // While a run has cleared the analysis the map is not there at all.
      if (!analysis?.analysis_id) return null;
      return (
        <div className="workspace-centre-map">
          <Suspense fallback={<ProgressBox>Loading visualization...</ProgressBox>}>
            <MapVisualization
              analysisId={analysis.analysis_id}
              analysisData={analysis.hierarchy}
              selectedLink={props.selectedLink}
              zoomLevel={props.zoomLevel}
              currentResourceId={resourceId}
              onTimestampChange={onSeek}
              onPdfLocationChange={props.onPdfLocationChange}
              isPublic={isPublic}
            />
          </Suspense>
          <ZoomButtons
            onZoomIn={() => props.onZoomChange(zoomIn(props.zoomLevel))}
            onZoomOut={() => props.onZoomChange(zoomOut(props.zoomLevel))}
          />
        </div>
      );
    case ViewType.HIGHTLIGHTS:
      return (
        <HighlightsView
          markers={props.markers}
          playbackTime={props.playbackTime}
          onReferenceClick={onSeek}
          spaceId={spaceId}
          resourceId={resourceId}
          isPublic={isPublic}
          learning={props.learning}
        />
      );
    case ViewType.QUESTIONS:
      return <QuestionCardsSidebar data={props.questionAnalysis} onTimestampChange={onSeek} />;
    case ViewType.EXERCISES:
      if (!analysis) return <p className="workspace-centre-empty">No analysis data available</p>;
      return (
        <ExercisesView
          analysisData={analysis.hierarchy}
          spaceId={spaceId}
          resourceId={resourceId}
          isPublic={isPublic}
          accessToken={accessToken}
          learning={props.learning}
        />
      );
    case ViewType.SNAPSHOTS:
      return <SnapshotGallery isPublic={isPublic} accessToken={accessToken ?? ''} />;
    default:
      return null;
  }
}
