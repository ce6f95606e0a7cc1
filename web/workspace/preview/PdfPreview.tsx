import { useEffect, useRef, useState } from 'react';
import { FRAME_SANDBOX } from '../../foundation/frames';
import { isFrameRefused, REFUSAL_CHECK_MS, VIEWER_REFUSALS } from './frameRefusal';
import { LinkStrip } from './LinkStrip';
import type { PdfLocation } from '../workspaceRecords';
import { isOnCodeHost, isOnViewerHost, pdfFrameAddress } from './pdfAddress';

interface PdfPreviewProps {
  link: string;
  pdfLocation: PdfLocation | null;
  onLoaded: () => void;
  onFailed: () => void;
}

/** A PDF in a frame at the asked page; a repository PDF that refuses the frame goes through the document viewer. */
export function PdfPreview({ link, pdfLocation, onLoaded, onFailed }: PdfPreviewProps) {
  const [viewerFallback, setViewerFallback] = useState(false);
  const frame = useRef<HTMLIFrameElement>(null);
  const check = useRef<number | undefined>(undefined);
  const address = pdfFrameAddress(link, pdfLocation, viewerFallback);
  const canFallBack = !viewerFallback && isOnViewerHost(link) && !isOnCodeHost(link);

  useEffect(() => () => window.clearTimeout(check.current), []);

  const onLoad = () => {
    onLoaded();
    window.clearTimeout(check.current);
    if (!canFallBack) return;
    check.current = window.setTimeout(() => {
      if (frame.current && isFrameRefused(frame.current, VIEWER_REFUSALS)) setViewerFallback(true);
    }, REFUSAL_CHECK_MS);
  };

  return (
    <>
      <iframe
        key={address}
        ref={frame}
        src={address}
        title="Content Preview"
        className="preview-iframe pdf-preview"
        sandbox={FRAME_SANDBOX.pdf}
        onLoad={onLoad}
        onError={onFailed}
      />
      <LinkStrip link={link} />
    </>
  );
}
