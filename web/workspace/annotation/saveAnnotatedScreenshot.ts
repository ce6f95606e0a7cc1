import type { ScreenshotAnnotation } from './annotationRecords';
import { burnInMarks } from './burnIn';

/** The picture with its marks painted in at its natural size, as a JPEG. */
export async function composeAnnotatedJpeg(image: string, marks: ScreenshotAnnotation[], shownWidth: number): Promise<Blob> {
  const picture = await new Promise<HTMLImageElement>((resolve, reject) => {
    const element = new Image();
    element.onload = () => resolve(element);
    element.onerror = () => reject(new Error('Failed to load screenshot image'));
    element.src = image;
  });
  const W = picture.naturalWidth;
  const H = picture.naturalHeight;
  const canvas = document.createElement('canvas');
  canvas.width = W;
  canvas.height = H;
  const context = canvas.getContext('2d');
  if (!context) throw new Error('Canvas 2D context is not available');
  context.drawImage(picture, 0, 0, W, H);
  burnInMarks(context, marks, W, H, shownWidth);
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/jpeg', 1));
  if (!blob) throw new Error('Failed to create image blob');
  return blob;
}

export function blobToDataUrl(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error('Failed to read the picture'));
    reader.readAsDataURL(blob);
  });
}
