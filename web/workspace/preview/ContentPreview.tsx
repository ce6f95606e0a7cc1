import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { MdKeyboardDoubleArrowLeft, MdKeyboardDoubleArrowRight, MdOutlineCameraAlt } from 'react-icons/md';
import { ResourceType, type Resource, type ResourceAnalysis, type Space } from '../../foundation/records';
import { clearAllAnalyses, clearMemory, setCurrentResource, useAppDispatch } from '../../foundation/store';
import type { VideoPlayerHandle } from '../player/playerApi';
import { VideoPlayer } from '../player/VideoPlayer';
import { GitHubFrame, GoogleDocFrame, LinkedInPost, NotionFrame, QuillFernFrame, TwitterPost } from './EmbedFrames';
import type { HighlightMarker, PdfLocation, SeekRequest } from '../workspaceRecords';
import { buildHighlightMarkers } from './highlightMarkers';
import { withPageAnchor } from './pdfAddress';
import { PdfPreview } from './PdfPreview';
import { ScreenshotDialog } from '../annotation/ScreenshotDialog';
import { useScreenshotDialog } from '../annotation/useScreenshotDialog';
import { useSnapshotCapture } from '../capture/useSnapshotCapture';
import { useVideoPlayback } from '../capture/videoPlayback';
import { previewTarget } from './previewTarget';
import { ResourceDirectory } from './ResourceDirectory';
import { WebpagePreview } from './WebpagePreview';

export interface ContentPreviewProps {
  selectedLink: string;
  userSpace?: Space;
  /** The latest seek request of the other views. */
  timestamp: SeekRequest | null;
  pdfLocation: PdfLocation | null;
  /** The current analysis's hierarchy, the source of the highlight markers. */
  analysisData?: ResourceAnalysis['hierarchy'];
  isPreviewPanelExpanded: boolean;
  onPreviewExpandChange?: (expand: boolean) => void;
  getResourceInsightStatus: (resource: Resource) => string | null | undefined;
  onHighlightMarkersChange: (markers: HighlightMarker[]) => void;
  onPlaybackTimeChange: (seconds: number) => void;
  /** A directory row opened another resource. */
  onBack: () => void;
  isPublic: boolean;
  onDeleteResource?: (resourceId: string) => Promise<void>;
}

type Tab = 'preview' | 'directory';

const CONTAINER_CLASS: Record<ResourceType, string> = {
  youtube: 'youtube-embed-container',
  webpage: 'webpage-preview-container',
  chatgpt: 'webpage-preview-container',
  // No capture target of its own: a snapshot takes the frame's container.
  quill_fern: 'webpage-preview-container preview-iframe-container',
  pdf: 'pdf-container',
  github: 'pdf-container',
  google_doc: 'google-doc-container',
  google_drive: 'google-doc-container',
  notion: 'notion-container',
  twitter: 'twitter-embed-container',
  linkedin: 'linkedin-embed-container',
};

/** Within one mount, a change from one open resource to another (or to none) clears the last one's analyses and memory first. */
function useOpenResource(openResource: Resource | null) {
  const dispatch = useAppDispatch();
  const previousId = useRef<string | null>(null);
  useEffect(() => {
    const id = openResource?.id ?? null;
    if (previousId.current !== null && previousId.current !== id) {
      dispatch(clearAllAnalyses());
      dispatch(clearMemory());
    }
    previousId.current = id;
    dispatch(setCurrentResource(openResource));
  }, [openResource, dispatch]);
}

/** The workspace's left pane: the open resource embedded the way its kind allows, and the space's directory. */
export function ContentPreview({
  selectedLink,
  userSpace,
  timestamp,
  pdfLocation,
  analysisData,
  isPreviewPanelExpanded,
  onPreviewExpandChange,
  getResourceInsightStatus,
  onHighlightMarkersChange,
  onPlaybackTimeChange,
  onBack,
  isPublic,
  onDeleteResource,
}: ContentPreviewProps) {
  const resources = userSpace?.resources;
  const target = useMemo(() => previewTarget(selectedLink), [selectedLink]);
  const openResource = useMemo(() => resources?.find((r) => r.link === selectedLink) ?? null, [resources, selectedLink]);
  const [tab, setTab] = useState<Tab>(selectedLink ? 'preview' : 'directory');
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState(target.state === 'unparsable');
  const playerRef = useRef<VideoPlayerHandle | null>(null);
  const video = useVideoPlayback(playerRef);
  const dialog = useScreenshotDialog(video.resume);
  const capture = useSnapshotCapture({
    kind: target.state === 'ready' ? target.kind : null,
    link: selectedLink,
    pdfLocation,
    resourceId: openResource?.id,
    hasPlayer: () => playerRef.current !== null,
    video,
    openAnnotationDialog: dialog.openAnnotationDialog,
  });

  // A new link or resource list starts the preview over: its error, the
  // Markdown view, the player's host and every pending check.
  const [resetInputs, setResetInputs] = useState({ selectedLink, resources, count: 0 });
  if (resetInputs.selectedLink !== selectedLink || resetInputs.resources !== resources) {
    setResetInputs({ selectedLink, resources, count: resetInputs.count + 1 });
    setError(target.state === 'unparsable');
  }
  const resetKey = resetInputs.count;

  useOpenResource(openResource);

  const markersReceiver = useRef(onHighlightMarkersChange);
  useEffect(() => {
    markersReceiver.current = onHighlightMarkersChange;
  });
  const markers = useMemo(() => buildHighlightMarkers(analysisData), [analysisData]);
  useEffect(() => {
    markersReceiver.current(markers);
  }, [markers]);

  const loaded = useCallback(() => setLoading(false), []);
  const loadedClearingError = useCallback(() => {
    setLoading(false);
    setError(false);
  }, []);
  const failed = useCallback(() => {
    setError(true);
    setLoading(false);
  }, []);

  const wide = isPreviewPanelExpanded && Boolean(onPreviewExpandChange);

  const content = () => {
    if (target.state !== 'ready') return null;
    const { kind, embedAddress } = target;
    const frameEvents = { onLoaded: loadedClearingError, onFailed: failed, error };
    switch (kind) {
      case ResourceType.YOUTUBE:
        return (
          <VideoPlayer
            videoId={embedAddress}
            link={selectedLink}
            isPreviewPanelExpanded={isPreviewPanelExpanded}
            markers={markers}
            isCapturing={capture.isCapturing}
            timestamp={timestamp}
            onPlaybackTimeChange={onPlaybackTimeChange}
            error={error}
            onErrorChange={setError}
            onLoadingChange={setLoading}
            playerRef={playerRef}
            resetKey={resetKey}
          />
        );
      case ResourceType.WEBPAGE:
      case ResourceType.CHATGPT:
        return (
          <WebpagePreview key={resetKey} link={selectedLink} resource={openResource} error={error} onErrorChange={setError} onLoaded={loaded} capture={capture} />
        );
      case ResourceType.PDF:
        return <PdfPreview key={resetKey} link={selectedLink} pdfLocation={pdfLocation} onLoaded={loaded} onFailed={failed} />;
      case ResourceType.GITHUB:
        return <GitHubFrame link={selectedLink} address={embedAddress} onLoaded={loaded} onFailed={failed} error={error} />;
      case ResourceType.GOOGLE_DOC:
      case ResourceType.GOOGLE_DRIVE: {
        const page = pdfLocation && 'page' in pdfLocation && pdfLocation.page >= 1 ? pdfLocation.page : null;
        return <GoogleDocFrame link={selectedLink} address={withPageAnchor(embedAddress, page)} {...frameEvents} />;
      }
      case ResourceType.NOTION:
        return <NotionFrame link={selectedLink} address={embedAddress} {...frameEvents} />;
      case ResourceType.QUILL_FERN:
        return <QuillFernFrame link={selectedLink} {...frameEvents} />;
      case ResourceType.TWITTER:
        return <TwitterPost link={selectedLink} onLoaded={loaded} />;
      case ResourceType.LINKEDIN:
        return <LinkedInPost link={selectedLink} address={embedAddress} onLoaded={loaded} error={error} />;
    }
  };

  return (
    <div className={`content-preview${wide ? ' panel-wide' : ''}`}>
      <div className="content-preview-header">
        <button
          type="button"
          className={`content-preview-tab${tab === 'directory' ? ' content-preview-tab--active' : ''}`}
          aria-pressed={tab === 'directory'}
          onClick={() => setTab((t) => (t === 'directory' ? 'preview' : 'directory'))}
        >
          Directory
        </button>
        <div className="content-preview-actions">
          {tab === 'preview' && wide && (
            <button type="button" className="content-preview-screenshot" disabled={capture.isCapturing} onClick={() => void capture.captureSnapshot()}>
              <MdOutlineCameraAlt aria-hidden />
              {capture.isCapturing ? 'Capturing...' : 'Screenshot'}
            </button>
          )}
          <button
            type="button"
            className="content-preview-expand"
            title={isPreviewPanelExpanded ? 'Collapse panel' : 'Expand panel'}
            aria-label={isPreviewPanelExpanded ? 'Collapse panel' : 'Expand panel'}
            onClick={() => onPreviewExpandChange?.(!isPreviewPanelExpanded)}
          >
            {isPreviewPanelExpanded ? <MdKeyboardDoubleArrowLeft aria-hidden /> : <MdKeyboardDoubleArrowRight aria-hidden />}
          </button>
        </div>
      </div>
      {tab === 'directory' ? (
        <ResourceDirectory
          resources={resources ?? []}
          openResourceId={openResource?.id}
          isPublic={isPublic}
          getResourceInsightStatus={getResourceInsightStatus}
          onDeleteResource={onDeleteResource}
          onOpened={(opened) => {
            onBack();
            // Another link is another workspace, which starts on its preview.
            // Turning this one back to its preview for the moment before it
            // goes would mount its player (or frame) once more, for nothing.
            if (opened.link === selectedLink) setTab('preview');
          }}
        />
      ) : (
        <div className="content-preview-body">
          {loading && target.state === 'ready' && <div className="content-preview-loading">Loading preview...</div>}
          {target.state === 'ready' && <div className={CONTAINER_CLASS[target.kind]}>{content()}</div>}
        </div>
      )}
      <ScreenshotDialog dialog={dialog} />
    </div>
  );
}
