import { DEFAULT_COLOR, type ScreenshotAnnotation } from './annotationRecords';
import { arrowHead, textSize } from './annotationGeometry';

/**
 * Paints the marks into a picture of natural size W × H whose on-screen box
 * was `shownWidth` px wide: every length the screen shows in px is scaled
 * by s = W / shownWidth, so the marks land where the screen showed them.
 */
export function burnInMarks(context: CanvasRenderingContext2D, marks: ScreenshotAnnotation[], W: number, H: number, shownWidth: number): void {
  const s = W / (shownWidth || W);
  for (const mark of marks) {
    const x = (mark.x * W) / 100;
    const y = (mark.y * H) / 100;
    const color = mark.color || DEFAULT_COLOR;
    context.strokeStyle = color;
    context.fillStyle = color;
    if (mark.type === 'rectangle') {
      context.lineWidth = 3 * s;
      context.strokeRect(x, y, ((mark.width ?? 0) * W) / 100, ((mark.height ?? 0) * H) / 100);
    } else if (mark.type === 'arrow') {
      const tip = { x: ((mark.endX ?? mark.x) * W) / 100, y: ((mark.endY ?? mark.y) * H) / 100 };
      context.lineWidth = 3 * s;
      context.lineCap = 'round';
      context.beginPath();
      context.moveTo(x, y);
      context.lineTo(tip.x, tip.y);
      context.stroke();
      const [a, b] = arrowHead({ x, y }, tip, 15 * s);
      context.beginPath();
      context.moveTo(tip.x, tip.y);
      context.lineTo(a.x, a.y);
      context.lineTo(b.x, b.y);
      context.closePath();
      context.fill();
    } else if (mark.text) {
      const size = textSize(mark) * s;
      context.font = `${size}px Arial, sans-serif`;
      context.textAlign = 'left';
      context.textBaseline = 'alphabetic';
      context.fillText(mark.text, x + 8 * s, y + 4 * s + 0.8 * size);
    }
  }
}
