import { useEffect, useRef, useState } from 'react';
import { MdFlashOn, MdOutlineCameraAlt, MdOutlineErrorOutline } from 'react-icons/md';
import { FRAME_SANDBOX } from '../../foundation/frames';
import { useAppDispatch } from '../../foundation/store';
import type { Resource } from '../../foundation/records';
import { getResourceByExtractionId } from '../files';
import { isFrameRefused, REFUSAL_CHECK_MS, WEB_PAGE_REFUSALS } from './frameRefusal';
import { MarkdownView } from './MarkdownView';
import type { SnapshotCapture } from '../capture/useSnapshotCapture';

const FAILED_EXTRACTION = 'Failed to extract content';

interface WebpagePreviewProps {
  link: string;
  resource: Resource | null;
  error: boolean;
  onErrorChange: (error: boolean) => void;
  onLoaded: () => void;
  capture: SnapshotCapture;
}

/** A web page in a sandboxed frame; when it refuses the frame, the refused view or its extracted text. */
export function WebpagePreview({ link, resource, error, onErrorChange, onLoaded, capture }: WebpagePreviewProps) {
  const dispatch = useAppDispatch();
  const frame = useRef<HTMLIFrameElement>(null);
  const check = useRef<number | undefined>(undefined);
  const lookedUp = useRef<string | null>(null);
  const [markdown, setMarkdown] = useState<string | null>(null);
  const extractionId = resource?.extractionId;

  useEffect(() => () => window.clearTimeout(check.current), []);

  useEffect(() => {
    if (!error || markdown !== null || !extractionId || lookedUp.current === link) return;
    lookedUp.current = link;
    let cancelled = false;
    dispatch(getResourceByExtractionId(extractionId))
      .unwrap()
      .then(
        (record) => {
          const content = record?.content;
          if (cancelled || typeof content !== 'string' || !content || content.includes(FAILED_EXTRACTION)) return;
          setMarkdown(content);
        },
        () => {},
      );
    return () => {
      cancelled = true;
    };
  }, [error, markdown, extractionId, link, dispatch]);

  const onLoad = () => {
    onLoaded();
    window.clearTimeout(check.current);
    check.current = window.setTimeout(() => {
      if (frame.current) onErrorChange(isFrameRefused(frame.current, WEB_PAGE_REFUSALS));
    }, REFUSAL_CHECK_MS);
  };

  if (markdown !== null) return <MarkdownView content={markdown} />;
  if (error) {
    return (
      <div className="iframe-error-container">
        <MdOutlineErrorOutline className="iframe-error-icon" aria-hidden />
        <h3 className="iframe-error-heading">Connection Refused</h3>
        <p className="iframe-error-text">
          This webpage cannot be embedded due to security restrictions. You can view the content as markdown or open it in a new tab.
        </p>
        <div className="iframe-error-actions">
          <button type="button" title="Capture Screenshot" aria-label="Capture Screenshot" disabled={capture.isCapturing} onClick={() => void capture.captureSnapshot()}>
            <MdOutlineCameraAlt aria-hidden />
          </button>
          <button type="button" title="Quick Mark (Timestamp Only)" aria-label="Quick Mark (Timestamp Only)" onClick={capture.quickMarkTimestamp}>
            <MdFlashOn aria-hidden />
          </button>
        </div>
      </div>
    );
  }
  return (
    <iframe
      ref={frame}
      src={link}
      title="Webpage Preview"
      className="webpage-preview-iframe"
      sandbox={FRAME_SANDBOX.webPage}
      allow="accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; picture-in-picture"
      onLoad={onLoad}
      onError={() => {
        onErrorChange(true);
        onLoaded();
      }}
    />
  );
}
