import { useCallback, useEffect, useReducer, useRef, useState } from 'react';
import toast from 'react-hot-toast';
import { useAppDispatch, useAppSelector } from '../../foundation/store';
import { getFilesByResourceId, uploadFile } from '../files';
import {
  annotationId,
  DEFAULT_COLOR,
  DEFAULT_STROKE_WIDTH,
  type AnnotationChanges,
  type AnnotationDraft,
  type AnnotationTool,
} from './annotationRecords';
import { EMPTY_HISTORY, markHistory } from './annotationHistory';
import { blobToDataUrl, composeAnnotatedJpeg } from './saveAnnotatedScreenshot';

const SAVED = 'Annotated screenshot saved successfully!';
const NOT_SAVED = 'Failed to save screenshot.';

/**
 * The "Screenshot Preview" dialog's state, held by the preview: the picture,
 * its marks with their history, the tool and colour, and the save.
 * `onClosed` runs whenever the dialog closes, to resume a paused video.
 */
export function useScreenshotDialog(onClosed: () => void) {
  const dispatch = useAppDispatch();
  const user = useAppSelector((state) => state.user.currentUser);
  const resource = useAppSelector((state) => state.resources.currentResource);
  const [isOpen, setOpen] = useState(false);
  const [image, setImage] = useState<string | null>(null);
  const [imageSize, setImageSize] = useState<{ width: number; height: number } | null>(null);
  const [marks, change] = useReducer(markHistory, EMPTY_HISTORY);
  const [tool, setTool] = useState<AnnotationTool>('none');
  const [color, setColor] = useState<string>(DEFAULT_COLOR);
  const [strokeWidth, setStrokeWidth] = useState(DEFAULT_STROKE_WIDTH);
  const [isSaving, setSaving] = useState(false);
  const openRef = useRef(false);
  const closedReceiver = useRef(onClosed);
  useEffect(() => {
    closedReceiver.current = onClosed;
  });

  const show = useCallback((picture: string, size: { width: number; height: number } | null) => {
    setImage(picture);
    setImageSize(size);
    change({ type: 'clear' });
    setTool('none');
    setColor(DEFAULT_COLOR);
    setStrokeWidth(DEFAULT_STROKE_WIDTH);
    openRef.current = true;
    setOpen(true);
  }, []);

  const reset = useCallback(() => {
    openRef.current = false;
    setOpen(false);
    setImage(null);
    change({ type: 'clear' });
    setTool('none');
    closedReceiver.current();
  }, []);

  /** Opens the dialog with a capture, as a JPEG at full quality. */
  const openAnnotationDialog = useCallback(
    (canvas: HTMLCanvasElement, message = 'Screenshot captured. You can now annotate it.') => {
      show(canvas.toDataURL('image/jpeg', 1), { width: canvas.width, height: canvas.height });
      toast.success(message);
    },
    [show],
  );

  const close = () => {
    if (isSaving) return;
    reset();
  };

  const complete = (draft: AnnotationDraft) =>
    change({ type: 'add', mark: { ...draft, id: annotationId(), createdAt: new Date().toISOString(), resourceId: resource?.id ?? '' } });

  /** Burns the marks in, closes the dialog and uploads; `shownWidth` is the picture's width on screen. */
  const save = async (shownWidth: number) => {
    if (!image) return;
    if (!resource || !user) {
      toast.error('Cannot save screenshot. Missing resource or user.');
      return;
    }
    setSaving(true);
    let jpeg: Blob;
    try {
      jpeg = await composeAnnotatedJpeg(image, marks.marks, shownWidth);
    } catch (error) {
      setSaving(false);
      toast.error(`Failed to save screenshot: ${error instanceof Error ? error.message : String(error)}`);
      return;
    }
    setSaving(false);
    reset();
    const resourceId = resource.id;
    try {
      await dispatch(
        uploadFile({ files: [jpeg], fileType: 'screenshot', entityId: user.id ?? '', entityName: user.name ?? '', userResourceId: resourceId }),
      ).unwrap();
    } catch {
      toast.error(NOT_SAVED);
      // The picture is not lost: it comes back for another Save, unless a new capture holds the dialog now.
      if (!openRef.current) {
        const picture = await blobToDataUrl(jpeg).catch(() => null);
        if (picture && !openRef.current) show(picture, imageSize);
      }
      return;
    }
    toast.success(SAVED);
    // The file is stored; a list that fails now only leaves the gallery as it was.
    void dispatch(getFilesByResourceId({ userResourceId: resourceId }));
  };

  return {
    isOpen,
    image,
    imageSize,
    marks: marks.marks,
    canUndo: marks.history.length > 0,
    canRedo: marks.redo.length > 0,
    tool,
    setTool,
    color,
    setColor,
    strokeWidth,
    setStrokeWidth,
    isSaving,
    openAnnotationDialog,
    close,
    save,
    complete,
    update: (id: string, changes: AnnotationChanges) => change({ type: 'update', id, changes }),
    transform: (id: string, changes: AnnotationChanges) => change({ type: 'transform', id, changes }),
    remove: (id: string) => change({ type: 'delete', id }),
    undo: () => change({ type: 'undo' }),
    redo: () => change({ type: 'redo' }),
    eraseAll: () => {
      change({ type: 'clear' });
      setTool('none');
    },
  };
}

export type ScreenshotDialogState = ReturnType<typeof useScreenshotDialog>;
