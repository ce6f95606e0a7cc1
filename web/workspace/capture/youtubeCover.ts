import { settings } from '../../foundation/config';
import { loadImage, newCanvas, smoothContext } from './canvas';
import { heightForAspect } from './snapshotGeometry';

const COVER_FILES = ['maxresdefault.jpg', 'hqdefault.jpg', 'mqdefault.jpg'];

/** The site's stand-in picture for a missing size is 120 × 90; anything larger is a real cover. */
const isRealCover = (image: HTMLImageElement) => image.naturalWidth > 120 && image.naturalHeight > 90;

/** The video's best cover picture: the first real one in order of size, else the largest that loaded. */
async function bestCover(videoId: string): Promise<HTMLImageElement | null> {
  let fallback: HTMLImageElement | null = null;
  for (const file of COVER_FILES) {
    let image: HTMLImageElement;
    try {
      image = await loadImage(`${settings.videoThumbnailBaseUrl}/vi/${videoId}/${file}`, { crossOrigin: 'anonymous' });
    } catch {
      continue;
    }
    if (isRealCover(image)) return image;
    if (!fallback || image.naturalWidth * image.naturalHeight > fallback.naturalWidth * fallback.naturalHeight) fallback = image;
  }
  return fallback;
}

/** The video's cover fitted, centred on black, into a canvas `width` wide in the preview's proportions. */
export async function captureYoutubeCover(videoId: string, width: number, rectWidth: number, rectHeight: number): Promise<HTMLCanvasElement> {
  const cover = await bestCover(videoId);
  if (!cover || cover.naturalWidth < 1) throw new Error('No usable YouTube thumbnail');
  const canvas = newCanvas(width, heightForAspect(width, rectWidth / Math.max(1, rectHeight)));
  const context = smoothContext(canvas);
  context.fillStyle = '#000000';
  context.fillRect(0, 0, canvas.width, canvas.height);
  const coverAspect = cover.naturalWidth / cover.naturalHeight;
  const wider = coverAspect > canvas.width / canvas.height;
  const drawnWidth = wider ? canvas.width : canvas.height * coverAspect;
  const drawnHeight = wider ? canvas.width / coverAspect : canvas.height;
  context.drawImage(cover, (canvas.width - drawnWidth) / 2, (canvas.height - drawnHeight) / 2, drawnWidth, drawnHeight);
  return canvas;
}
