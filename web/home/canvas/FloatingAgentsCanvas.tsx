import { useRef } from 'react';
import { diveAgentAvatar, guideAgentAvatar, linkAgentAvatar } from '../../foundation/records';
import { avatarDrawY, avatarSet, createAvatars, stepAvatar } from './driftingAgents';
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
    return startFrameLoop((time) => {
      const { width, height } = canvas;
      context.clearRect(0, 0, width, height);
      avatars = avatars.map((avatar) => stepAvatar(avatar, width, height, Math.random));
      for (const avatar of avatars) context.drawImage(avatar.picture, avatar.x, avatarDrawY(avatar, time), avatar.size, avatar.size);
    });
  });
};

/** The agents' avatars drifting over the whole window, letting every click through. */
export function FloatingAgentsCanvas() {
  const ref = useRef<HTMLCanvasElement>(null);
  useWindowCanvas(ref, driftingAgentsScene);
  return <canvas ref={ref} className="floating-agents-canvas" aria-hidden="true" />;
}
