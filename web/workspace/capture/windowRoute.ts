import { Commands, invoke, localFileAddress, type CapturableWindow } from '../../foundation/bridge';
import { isMostlyEmpty } from './blankCanvas';
import { cropToCanvas, loadImage, resampleCanvas } from './canvas';
import { pickAppWindow } from './pickWindow';
import { previewAspect, SNAPSHOT_WIDTH, windowCropArea, type ViewRect } from './snapshotGeometry';

/** How long one way of loading the capture file may take before the next is tried. */
const LOAD_ATTEMPT_MS = 2000;

/** The capture file as a "file:" address, its path percent-encoded with its slashes kept. */
export function fileAddress(path: string): string {
  const slashed = path.replace(/\\/g, '/');
  return `${slashed.startsWith('/') ? 'file://' : 'file:///'}${encodeURI(slashed)}`;
}

/** The capture file's picture: by address where the web view can load it, else read through the shell. */
async function loadCaptureFile(path: string): Promise<HTMLImageElement> {
  for (const address of [localFileAddress(path), fileAddress(path), path]) {
    try {
      return await loadImage(address, { timeoutMs: LOAD_ATTEMPT_MS });
    } catch {
      // This web view cannot load it that way; try the next.
    }
  }
  const base64 = await invoke<string>(Commands.readFileAsBase64, { path });
  return loadImage(`data:image/png;base64,${base64}`);
}

/**
 * Captures the application's own window through the shell, crops the
 * preview's rectangle out of it and scales it to the snapshot width.
 */
export async function captureAppWindow(rect: ViewRect): Promise<HTMLCanvasElement> {
  const windows = await invoke<CapturableWindow[]>(Commands.listWindows);
  const target = pickAppWindow(windows ?? []);
  const path = await invoke<string>(Commands.captureWindow, { id: target.id });
  let image: HTMLImageElement;
  try {
    image = await loadCaptureFile(path);
  } finally {
    // The file is read once and removed at once, whatever came of the reading.
    invoke(Commands.deleteWindowCapture, { id: target.id }).catch(() => {});
  }
  const area = windowCropArea(
    { width: image.naturalWidth, height: image.naturalHeight },
    { width: window.innerWidth, height: window.innerHeight },
    rect,
  );
  const snapshot = resampleCanvas(cropToCanvas(image, area), SNAPSHOT_WIDTH, previewAspect(rect));
  if (isMostlyEmpty(snapshot)) throw new Error('Window screenshot capture returned empty frame');
  return snapshot;
}
