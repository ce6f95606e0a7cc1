import type { ResourceAnalysis } from '../../foundation/records';
import type { PdfLocation } from '../workspaceRecords';
import { SlotPlaceholder } from '../views/SlotPlaceholder';

export interface MapVisualizationProps {
  analysisId: string;
  analysisData: ResourceAnalysis['hierarchy'];
  selectedLink: string;
  zoomLevel: number;
  /** "" when none is open. */
  currentResourceId: string;
  onTimestampChange: (seconds: number) => void;
  onPdfLocationChange: (location: PdfLocation) => void;
  isPublic: boolean;
}

/** Holds the insight map until it is built: the analysis's branches and sub-branches as an outline, at the zoom level. */
export function MapVisualization({ analysisId, analysisData, zoomLevel, currentResourceId, isPublic }: MapVisualizationProps) {
  return (
    <SlotPlaceholder slot="insight-map" title="Insight map" given={{ analysisId, zoomLevel, currentResourceId, isPublic }}>
      <ol className="workspace-slot-outline workspace-slot-outline--zoomed" style={{ transform: `scale(${zoomLevel})` }}>
        {(analysisData.branches ?? []).map((branch, i) => (
          <li key={i}>
            {branch.name}
            {branch.subbranches?.length ? (
              <ul>
                {branch.subbranches.map((sub, j) => (
                  <li key={j}>{sub.name}</li>
                ))}
              </ul>
            ) : null}
          </li>
        ))}
      </ol>
    </SlotPlaceholder>
  );
}
