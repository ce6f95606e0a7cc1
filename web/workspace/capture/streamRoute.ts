import { cropToCanvas, resampleCanvas, wait } from './canvas';
import { previewAspect, SNAPSHOT_WIDTH, streamCropArea, type ViewRect } from './snapshotGeometry';

const STREAM_SETTLE_MS = 150;

/** Captures the preview from a display stream of the current tab, which the browser asks the user to allow. */
export async function captureByStream(rect: ViewRect, isVideo: boolean): Promise<HTMLCanvasElement> {
  const stream = await navigator.mediaDevices.getDisplayMedia({
    video: { displaySurface: 'browser', width: { ideal: 3840 }, height: { ideal: 2160 } },
    audio: false,
    preferCurrentTab: true,
  } as DisplayMediaStreamOptions);
  const video = document.createElement('video');
  try {
    video.muted = true;
    video.srcObject = stream;
    await video.play();
    await wait(STREAM_SETTLE_MS);
    const area = streamCropArea(
      { width: video.videoWidth, height: video.videoHeight },
      { width: window.innerWidth, height: window.innerHeight },
      rect,
      isVideo,
    );
    return resampleCanvas(cropToCanvas(video, area), SNAPSHOT_WIDTH, previewAspect(rect));
  } finally {
    video.pause();
    for (const track of stream.getTracks()) track.stop();
  }
}
