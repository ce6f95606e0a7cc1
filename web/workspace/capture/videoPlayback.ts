import { useMemo, useRef, type RefObject } from 'react';
import type { VideoPlayerHandle } from '../player/playerApi';

const PLAYING = 1;
const PAUSED = 2;

/** Pauses the preview's video for a capture and resumes it afterwards, only when it was playing. */
export function useVideoPlayback(playerRef: RefObject<VideoPlayerHandle | null>) {
  const wasPlaying = useRef(false);
  return useMemo(
    () => ({
      pauseForCapture() {
        const player = playerRef.current;
        if (!player) return;
        let state = PAUSED;
        try {
          state = player.getPlayerState() ?? PAUSED;
        } catch {
          // A player that cannot tell counts as paused.
        }
        if (state === PLAYING) wasPlaying.current = true;
        try {
          player.pauseVideo();
        } catch {
          // A player torn down meanwhile has nothing to pause.
        }
      },
      resume() {
        if (!wasPlaying.current) return;
        wasPlaying.current = false;
        try {
          playerRef.current?.playVideo();
        } catch {
          // The player is gone; there is nothing to resume.
        }
      },
    }),
    [playerRef],
  );
}

export type VideoPlayback = ReturnType<typeof useVideoPlayback>;
