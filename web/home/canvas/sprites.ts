// Pictures made once and then stamped on every frame. They are image
// bitmaps: drawing from a canvas element makes the browser take a snapshot
// of it on every draw, and a canvas gradient made per star per frame, or a
// full-size avatar scaled down per frame, would cost far more than the copy.

const GLOW_RADIUS = 32;

/** A white glow fading to transparent, its radius half the picture's side. */
export function glowSprite(): Promise<ImageBitmap> {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = 2 * GLOW_RADIUS;
  const context = canvas.getContext('2d');
  if (context) {
    const gradient = context.createRadialGradient(GLOW_RADIUS, GLOW_RADIUS, 0, GLOW_RADIUS, GLOW_RADIUS, GLOW_RADIUS);
    gradient.addColorStop(0, 'rgba(255, 255, 255, 1)');
    gradient.addColorStop(1, 'rgba(255, 255, 255, 0)');
    context.fillStyle = gradient;
    context.fillRect(0, 0, canvas.width, canvas.height);
  }
  return createImageBitmap(canvas);
}

/** A picture scaled once to the side it is drawn at. */
export function scaledSprite(picture: HTMLImageElement, side: number): Promise<ImageBitmap> {
  return createImageBitmap(picture, { resizeWidth: side, resizeHeight: side, resizeQuality: 'high' });
}

/** Loads pictures by address; resolves once every one has loaded, rejects if any fails. */
export function loadPictures(addresses: readonly string[]): Promise<HTMLImageElement[]> {
  return Promise.all(
    addresses.map(
      (address) =>
        new Promise<HTMLImageElement>((resolve, reject) => {
          const picture = new Image();
          picture.onload = () => resolve(picture);
          picture.onerror = () => reject(new Error(`Could not load ${address}`));
          picture.src = address;
        }),
    ),
  );
}
