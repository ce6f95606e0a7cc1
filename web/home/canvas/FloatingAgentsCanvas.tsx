import { useRef } from 'react';
import { diveAgentAvatar, guideAgentAvatar, linkAgentAvatar } from '../../foundation/records';
import { avatarDrawY, avatarSet, coveringRect, createAvatars, stepAvatar, type AvatarRect } from './driftingAgents';
import { loadPictures, scaledSprite } from './sprites';
import { startFrameLoop, startWhenReady, useWindowCanvas, type CanvasScene } from './windowCanvas';

const AGENT_PICTURES = [linkAgentAvatar, diveAgentAvatar, guideAgentAvatar];

const driftingAgentsScene: CanvasScene = (canvas, context) => {
  // The window's width now decides the set for as long as the canvas is open.
  const openingWidth = window.innerWidth;
  const { size } = avatarSet(openingWidth);
  const sprites = loadPictures(AGENT_PICTURES).then((pictures) => Promise.all(pictures.map((picture) => scaledSprite(picture, size))));
  return startWhenReady(sprites, (pictures) => {
    let avatars = createAvatars(pictures, openingWidth, canvas.width, canvas.height, Math.random);
    // Only the squares drawn last frame are cleared: a clear of the whole
    // window on every frame costs the renderer more than all the rest.
    let drawn: AvatarRect[] = [];
    return startFrameLoop((time) => {
      const { width, height } = canvas;
      for (const rect of drawn) context.clearRect(rect.x, rect.y, rect.side, rect.side);
      avatars = avatars.map((avatar) => stepAvatar(avatar, width, height, Math.random));
      drawn = [];
      for (const avatar of avatars) {
        const y = avatarDrawY(avatar, time);
        context.drawImage(avatar.picture, avatar.x, y, avatar.size, avatar.size);
        drawn.push(coveringRect(avatar.x, y, avatar.size));
      }
    });
  });
};

/** The agents' avatars drifting over the whole window, letting every click through. */
export function FloatingAgentsCanvas() {
  const ref = useRef<HTMLCanvasElement>(null);
  useWindowCanvas(ref, driftingAgentsScene);
  return <canvas ref={ref} className="floating-agents-canvas" aria-hidden="true" />;
}
