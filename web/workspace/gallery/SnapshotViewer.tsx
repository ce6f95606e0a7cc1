import Dialog from '@mui/material/Dialog';
import { useEffect } from 'react';
import { MdChevronLeft, MdChevronRight, MdClose } from 'react-icons/md';

export interface SnapshotViewerProps {
  open: boolean;
  title: string;
  imageUrl: string;
  canPrevious: boolean;
  canNext: boolean;
  onPrevious: () => void;
  onNext: () => void;
  onClose: () => void;
}

/** One stored snapshot at full size, with previous and next. A click beside it does not close it. */
export function SnapshotViewer({ open, title, imageUrl, canPrevious, canNext, onPrevious, onNext, onClose }: SnapshotViewerProps) {
  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'ArrowLeft' && canPrevious) onPrevious();
      else if (event.key === 'ArrowRight' && canNext) onNext();
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [open, canPrevious, canNext, onPrevious, onNext]);

  return (
    <Dialog
      open={open}
      maxWidth={false}
      className="snapshot-viewer"
      aria-label={title}
      onClose={(_event, reason) => {
        if (reason !== 'backdropClick') onClose();
      }}
    >
      <div className="snapshot-viewer-content">
        <div className="snapshot-viewer-header">
          <h2 className="snapshot-viewer-title">{title}</h2>
          <button type="button" className="snapshot-viewer-close" aria-label="Close" title="Close" onClick={onClose}>
            <MdClose aria-hidden />
          </button>
        </div>
        <div className="snapshot-viewer-stage">
          <button type="button" className="snapshot-viewer-step snapshot-viewer-step--previous" aria-label="Previous screenshot" disabled={!canPrevious} onClick={onPrevious}>
            <MdChevronLeft aria-hidden />
          </button>
          {imageUrl && <img className="snapshot-viewer-image" src={imageUrl} alt={title} />}
          <button type="button" className="snapshot-viewer-step snapshot-viewer-step--next" aria-label="Next screenshot" disabled={!canNext} onClick={onNext}>
            <MdChevronRight aria-hidden />
          </button>
        </div>
      </div>
    </Dialog>
  );
}
