// Pictures drawn once and then stamped on every frame: a canvas gradient made
// per star per frame, or a full-size avatar scaled down per frame, would cost
// far more than the copy.

const GLOW_RADIUS = 32;

/** A white glow fading to transparent, its radius half the sprite's side. */
export function glowSprite(): HTMLCanvasElement {
  const sprite = document.createElement('canvas');
  sprite.width = sprite.height = 2 * GLOW_RADIUS;
  const context = sprite.getContext('2d');
  if (context) {
    const gradient = context.createRadialGradient(GLOW_RADIUS, GLOW_RADIUS, 0, GLOW_RADIUS, GLOW_RADIUS, GLOW_RADIUS);
    gradient.addColorStop(0, 'rgba(255, 255, 255, 1)');
    gradient.addColorStop(1, 'rgba(255, 255, 255, 0)');
    context.fillStyle = gradient;
    context.fillRect(0, 0, sprite.width, sprite.height);
  }
  return sprite;
}

/** A picture scaled once to the side it is drawn at. */
export function scaledSprite(picture: CanvasImageSource, side: number): HTMLCanvasElement {
  const sprite = document.createElement('canvas');
  sprite.width = sprite.height = side;
  sprite.getContext('2d')?.drawImage(picture, 0, 0, side, side);
  return sprite;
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
