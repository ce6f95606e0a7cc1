/**
 * What the snapshot capture hands the preview: whether a capture runs, and its
 * two actions. Until it is given, the buttons are there and do nothing.
 */
export interface PreviewCapture {
  isCapturing: boolean;
  captureSnapshot: () => void;
  quickMarkTimestamp: () => void;
}

export const NO_CAPTURE: PreviewCapture = { isCapturing: false, captureSnapshot: () => {}, quickMarkTimestamp: () => {} };
