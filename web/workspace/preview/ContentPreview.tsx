import { Link } from 'react-router';
import type { Resource, ResourceAnalysis, Space } from '../../foundation/records';
import type { HighlightMarker, PdfLocation } from '../workspaceRecords';
import { SlotPlaceholder } from '../views/SlotPlaceholder';

export interface ContentPreviewProps {
  selectedLink: string;
  userSpace?: Space;
  setSelectedLink: (link: string) => void;
  /** Seconds to seek the player to, asked for by the other views. */
  timestamp: number | null;
  pdfLocation: PdfLocation | null;
  /** The current analysis's hierarchy, the source of the highlight markers. */
  analysisData?: ResourceAnalysis['hierarchy'];
  isPreviewPanelExpanded: boolean;
  onPreviewExpandChange?: (expand: boolean) => void;
  /** The workspace's status of a directory row's resource ("analyzing"), or nothing. */
  getResourceInsightStatus: (resource: Resource) => string | undefined;
  onHighlightMarkersChange: (markers: HighlightMarker[]) => void;
  onPlaybackTimeChange: (seconds: number) => void;
  /** Another resource was opened from the directory. */
  onBack: () => void;
  isPublic: boolean;
  onDeleteResource?: (resourceId?: string) => Promise<void>;
}

/**
 * Holds the left pane until the content preview is built: the open resource's
 * title, the widen control and, on a signed-in page, the space's resources to
 * open another one from.
 */
export function ContentPreview({
  selectedLink,
  userSpace,
  isPreviewPanelExpanded,
  onPreviewExpandChange,
  getResourceInsightStatus,
  onBack,
  isPublic,
}: ContentPreviewProps) {
  const resources = userSpace?.resources ?? [];
  const open = resources.find((r) => r.link === selectedLink);
  return (
    <SlotPlaceholder slot="content-preview" title={open?.title || 'Preview'}>
      {onPreviewExpandChange && (
        <button type="button" className="workspace-slot-action" onClick={() => onPreviewExpandChange(!isPreviewPanelExpanded)}>
          {isPreviewPanelExpanded ? 'Collapse panel' : 'Expand panel'}
        </button>
      )}
      {userSpace && !isPublic && (
        <ul className="workspace-slot-outline" aria-label="Directory">
          {resources.map((resource) => (
            <li key={resource.id}>
              <Link to={`/open-space/${userSpace.id}/${resource.id}`} onClick={onBack}>
                {resource.title || 'Untitled'}
              </Link>
              {getResourceInsightStatus(resource) === 'analyzing' && ' (analyzing…)'}
            </li>
          ))}
        </ul>
      )}
    </SlotPlaceholder>
  );
}
