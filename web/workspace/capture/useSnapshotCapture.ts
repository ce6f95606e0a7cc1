import { useCallback, useEffect, useRef, useState } from 'react';
import toast from 'react-hot-toast';
import { isDesktopShell } from '../../foundation/bridge';
import { ResourceType } from '../../foundation/records';
import { useAppDispatch } from '../../foundation/store';
import { addPendingSnapshot, removePendingSnapshot, type PendingSnapshot } from '../files';
import type { PdfLocation } from '../workspaceRecords';
import { wait } from './canvas';
import { captureErrorMessage } from './captureErrors';
import { findCaptureTarget } from './captureTarget';
import { captureByRendering, type RenderRequest, type Snapshot } from './renderRoute';
import { captureByStream } from './streamRoute';
import type { VideoPlayback } from './videoPlayback';
import { captureAppWindow } from './windowRoute';

/** The window event the Screenshots tab raises to have a marked moment captured. */
export const CAPTURE_PENDING_EVENT = 'capturePendingSnapshot';

const FIRST_CAPTURE_WAIT_MS = 500;
const MARKED_TARGET_WAIT_MS = 150;

export interface SnapshotCaptureOptions {
  kind: ResourceType | null;
  link: string;
  pdfLocation: PdfLocation | null;
  resourceId: string | undefined;
  /** Whether the video's player exists, for a video. */
  hasPlayer: () => boolean;
  video: VideoPlayback;
  openAnnotationDialog: (canvas: HTMLCanvasElement, message?: string) => void;
}

export interface SnapshotCapture {
  isCapturing: boolean;
  captureSnapshot: () => Promise<void>;
  quickMarkTimestamp: () => void;
}

/** The snapshot by whichever route this runtime offers: the shell's window capture, the tab's display stream, or the page's own rendering. */
async function snapshotByRoute(request: RenderRequest, isVideo: boolean): Promise<Snapshot> {
  if (isDesktopShell()) return { canvas: await captureAppWindow(request.rect) };
  if (typeof navigator.mediaDevices?.getDisplayMedia !== 'function') return captureByRendering(request);
  try {
    return { canvas: await captureByStream(request.rect, isVideo) };
  } catch (streamFailure) {
    // The rendering may still succeed; if not, the stream's failure is what the user is told.
    return captureByRendering(request).catch(() => Promise.reject(streamFailure));
  }
}

/** The capture of what the preview shows, by whichever route this runtime offers. */
export function useSnapshotCapture(options: SnapshotCaptureOptions): SnapshotCapture {
  const dispatch = useAppDispatch();
  const [isCapturing, setCapturing] = useState(false);
  const capturing = useRef(false);
  const firstDone = useRef(false);
  // The target is looked up in the page by its classes: a capture whose
  // preview has gone would find the next preview's and capture that.
  const mounted = useRef(false);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  // The handlers read the preview as it is when they run, not as it was when they were made.
  const current = useRef(options);
  useEffect(() => {
    current.current = options;
  });

  const captureSnapshot = useCallback(async () => {
    const { kind, link, pdfLocation, hasPlayer, video, openAnnotationDialog } = current.current;
    if (capturing.current) {
      toast.error('Already capturing. Please wait.');
      return;
    }
    if (kind === ResourceType.YOUTUBE && !hasPlayer()) {
      toast.error('Video player not ready. Please try again.');
      return;
    }
    if (!kind) return;
    capturing.current = true;
    setCapturing(true);
    let target: HTMLElement | null = null;
    try {
      if (!firstDone.current) {
        firstDone.current = true;
        await wait(FIRST_CAPTURE_WAIT_MS);
      }
      if (!mounted.current) return;
      target = findCaptureTarget(kind);
      if (!target) return;
      const isVideo = kind === ResourceType.YOUTUBE;
      target.classList.add('capturing-snapshot');
      if (isVideo) target.classList.add('hide-controls');
      await wait(MARKED_TARGET_WAIT_MS);
      if (!mounted.current) return;
      const { left, top, width, height } = target.getBoundingClientRect();
      const rect = { left, top, width, height };
      if (isVideo) video.pauseForCapture();
      try {
        const snapshot = await snapshotByRoute({ kind, link, pdfLocation, target, rect }, isVideo);
        openAnnotationDialog(snapshot.canvas, snapshot.message);
      } catch (failure) {
        video.resume();
        toast.error(captureErrorMessage(failure));
      }
    } finally {
      target?.classList.remove('capturing-snapshot', 'hide-controls');
      capturing.current = false;
      setCapturing(false);
    }
  }, []);

  // One listener for the preview's life: each request is handled once, with the preview as it is then.
  useEffect(() => {
    const onRequest = (event: Event) => {
      const mark = (event as CustomEvent<PendingSnapshot>).detail;
      if (!mark || mark.resourceId !== current.current.resourceId) return;
      void captureSnapshot().finally(() => dispatch(removePendingSnapshot(mark.id)));
    };
    window.addEventListener(CAPTURE_PENDING_EVENT, onRequest);
    return () => window.removeEventListener(CAPTURE_PENDING_EVENT, onRequest);
  }, [captureSnapshot, dispatch]);

  const quickMarkTimestamp = useCallback(() => {
    const resourceId = current.current.resourceId;
    if (!resourceId) return;
    const now = new Date();
    dispatch(
      addPendingSnapshot({
        id: `pending-${now.getTime()}`,
        resourceId,
        timestamp: 0,
        fileName: `Marked at ${now.toLocaleTimeString()}`,
        status: 'pending',
        createdAt: now.toISOString(),
      }),
    );
    toast.success('Timestamp marked! Check snapshots to capture.');
  }, [dispatch]);

  return { isCapturing, captureSnapshot, quickMarkTimestamp };
}
