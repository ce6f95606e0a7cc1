import { settings } from '../../foundation/config';
import { isSecureScriptAddress } from './videoSite';

/** The calls the workspace makes on the site's player. */
export interface VideoPlayerHandle {
  seekTo(seconds: number, allowSeekAhead: boolean): void;
  pauseVideo(): void;
  playVideo(): void;
  getCurrentTime(): number;
  getDuration(): number;
  getPlayerState(): number;
  getIframe(): HTMLIFrameElement;
}

interface PlayerApiWindow {
  YT?: { Player?: unknown };
  onYouTubeIframeAPIReady?: () => void;
}

let loading: Promise<void> | null = null;

function apiReady(): boolean {
  return typeof (window as PlayerApiWindow).YT?.Player === 'function';
}

/**
 * Loads the site's player script once, from its https address. The player
 * library injects the script itself when none is loaded, over http on a page
 * served over http; mounting it only once the script is in place keeps that
 * road shut.
 */
export function loadPlayerApi(address = settings.videoPlayerScriptUrl): Promise<void> {
  if (apiReady()) return Promise.resolve();
  if (loading) return loading;
  if (!isSecureScriptAddress(address)) return Promise.reject(new Error(`Refusing to load the video player from ${address}`));
  loading = new Promise<void>((resolve, reject) => {
    const w = window as PlayerApiWindow;
    const previous = w.onYouTubeIframeAPIReady;
    w.onYouTubeIframeAPIReady = () => {
      previous?.();
      resolve();
    };
    const script = document.createElement('script');
    script.src = address;
    script.async = true;
    script.onerror = () => {
      loading = null;
      script.remove();
      reject(new Error('The video player could not be loaded'));
    };
    document.head.append(script);
  });
  return loading;
}
