import { useRef } from 'react';
import { STARFIELD_TRAIL, createStars, starAlpha, stepStar } from './starfield';
import { glowSprite } from './sprites';
import { startFrameLoop, startWhenReady, useWindowCanvas, type CanvasScene } from './windowCanvas';

const starfieldScene: CanvasScene = (canvas, context) => {
  const stars = createStars(Math.random, canvas.width, canvas.height);
  return startWhenReady(glowSprite(), (glow) =>
    startFrameLoop(() => {
      const { width, height } = canvas;
      context.globalAlpha = 1;
      context.fillStyle = STARFIELD_TRAIL;
      context.fillRect(0, 0, width, height);
      context.fillStyle = '#fff';
      stars.forEach((star, i) => {
        // The step advances the twinkle and moves the star; the star is drawn
        // with the new twinkle where it was, and then takes its new place.
        const next = stepStar(star, width, height);
        context.globalAlpha = starAlpha(next);
        const glowRadius = 2 * star.size;
        context.drawImage(glow, star.x - glowRadius, star.y - glowRadius, 2 * glowRadius, 2 * glowRadius);
        context.beginPath();
        context.arc(star.x, star.y, star.size, 0, 2 * Math.PI);
        context.fill();
        stars[i] = next;
      });
    }),
  );
};

/** The twinkling, drifting starfield behind a page's content. */
export function SpaceCanvas() {
  const ref = useRef<HTMLCanvasElement>(null);
  useWindowCanvas(ref, starfieldScene);
  return <canvas ref={ref} className="space-canvas" aria-hidden="true" />;
}
