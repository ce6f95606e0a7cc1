import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import DialogTitle from '@mui/material/DialogTitle';
import { useEffect, useRef } from 'react';
import { AnnotationToolbar } from './AnnotationToolbar';
import { ScreenshotAnnotationLayer } from './ScreenshotAnnotationLayer';
import type { ScreenshotDialogState } from './useScreenshotDialog';

/** "Screenshot Preview": the captured picture under its marks, with the tools above it. */
export function ScreenshotDialog({ dialog }: { dialog: ScreenshotDialogState }) {
  const holder = useRef<HTMLDivElement>(null);
  const saveButton = useRef<HTMLButtonElement>(null);
  // "Save" turns disabled while it runs, and a focused button that does so
  // drops the focus to the page's body, where the dialog's Escape no longer
  // reaches it; a save that fails gives the focus back.
  const { isOpen, isSaving } = dialog;
  const wasSaving = useRef(false);
  useEffect(() => {
    const focusLost = document.activeElement === document.body || document.activeElement === null;
    if (wasSaving.current && !isSaving && isOpen && focusLost) saveButton.current?.focus();
    wasSaving.current = isSaving;
  }, [isOpen, isSaving]);
  return (
    <Dialog
      open={dialog.isOpen}
      // The page is handed back to assistive technology as the dialog closes,
      // not when its fade ends: a failed upload reopens the dialog about then,
      // and the hand-back tied to the fade's end left the page hidden with no
      // dialog open, its controls out of reach by their roles.
      closeAfterTransition={false}
      onClose={dialog.close}
      maxWidth="lg"
      fullWidth
      className="screenshot-dialog"
      aria-labelledby="screenshot-dialog-title"
    >
      <DialogTitle id="screenshot-dialog-title" className="screenshot-dialog-title">
        Screenshot Preview
      </DialogTitle>
      <DialogContent className="screenshot-dialog-body">
        <AnnotationToolbar
          inline
          isVisible
          tool={dialog.tool}
          onToolChange={dialog.setTool}
          onExitEdit={dialog.eraseAll}
          color={dialog.color}
          onColorChange={dialog.setColor}
          strokeWidth={dialog.strokeWidth}
          onStrokeWidthChange={dialog.setStrokeWidth}
          onUndo={dialog.undo}
          canUndo={dialog.canUndo}
          onRedo={dialog.redo}
          canRedo={dialog.canRedo}
        />
        {dialog.image && (
          <div className="screenshot-dialog-stage">
            <div className="screenshot-dialog-picture" ref={holder}>
              <img className="screenshot-dialog-image" src={dialog.image} alt="Captured screenshot" draggable={false} />
              <ScreenshotAnnotationLayer
                isActive={dialog.isOpen}
                annotations={dialog.marks}
                onAnnotationComplete={dialog.complete}
                onAnnotationUpdate={dialog.update}
                onAnnotationTransform={dialog.transform}
                onAnnotationDelete={dialog.remove}
                containerRef={holder}
                tool={dialog.tool}
                onToolChange={dialog.setTool}
                color={dialog.color}
                strokeWidth={dialog.strokeWidth}
              />
            </div>
          </div>
        )}
      </DialogContent>
      <DialogActions className="screenshot-dialog-actions">
        <Button onClick={dialog.close} disabled={dialog.isSaving}>
          Cancel
        </Button>
        <Button
          ref={saveButton}
          variant="contained"
          disabled={dialog.isSaving || !dialog.image}
          onClick={() => void dialog.save(holder.current?.getBoundingClientRect().width ?? 0)}
        >
          {dialog.isSaving ? 'Saving...' : 'Save'}
        </Button>
      </DialogActions>
    </Dialog>
  );
}
