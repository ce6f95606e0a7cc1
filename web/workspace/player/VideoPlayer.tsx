import { useEffect, useRef, useState, type MutableRefObject } from 'react';
import toast from 'react-hot-toast';
import YouTube, { type YouTubeEvent } from 'react-youtube';
import { settings } from '../../foundation/config';
import { useFrameSandbox } from '../../foundation/frames';
import type { HighlightMarker, SeekRequest } from '../workspaceRecords';
import type { VideoPlayerHandle } from './playerApi';
import { loadPlayerApi } from './playerApi';
import { VideoErrorView } from './VideoErrorView';
import { VideoMarkers } from './VideoMarkers';
import { isDesktopMode, playerErrorCode, playerParameters, videoWatchUrl, videoWatchUrlAt } from './videoSite';

const PLAYING = 1;
const INITIAL_DURATION = 600;
const HOVER_DELAY_MS = 300;
const TIME_POLL_MS = 1000;
const REFERRER_POLICY = 'strict-origin-when-cross-origin';

export interface VideoPlayerProps {
  videoId: string;
  /** The resource's link, the watch address when no video id is known. */
  link: string;
  /** The pane is wide. */
  isPreviewPanelExpanded: boolean;
  markers: HighlightMarker[];
  isCapturing: boolean;
  /** The latest seek request of the other views; each request seeks, the same moment again too. */
  timestamp: SeekRequest | null;
  onPlaybackTimeChange?: (seconds: number) => void;
  /** The preview's error flag, which the player's error view follows. */
  error: boolean;
  onErrorChange: (error: boolean) => void;
  onLoadingChange: (loading: boolean) => void;
  /** Where the preview keeps the player, for the capture to pause and resume it. */
  playerRef: MutableRefObject<VideoPlayerHandle | null>;
  /** Changes when the preview resets: the host and its fallback start over. */
  resetKey: unknown;
}

interface HostState {
  host: string;
  fallbackUsed: boolean;
  errorCode: number | null;
  resetKey: unknown;
}

function setReferrerPolicy(player: VideoPlayerHandle | null): void {
  try {
    player?.getIframe()?.setAttribute('referrerpolicy', REFERRER_POLICY);
  } catch {
    // A player torn down meanwhile has no frame to mark.
  }
}

export function VideoPlayer({
  videoId,
  link,
  isPreviewPanelExpanded,
  markers,
  isCapturing,
  timestamp,
  onPlaybackTimeChange,
  error,
  onErrorChange,
  onLoadingChange,
  playerRef,
  resetKey,
}: VideoPlayerProps) {
  const desktop = isDesktopMode();
  const [hostState, setHostState] = useState<HostState>({ host: settings.videoPlayerHost, fallbackUsed: false, errorCode: null, resetKey });
  const [apiLoaded, setApiLoaded] = useState(false);
  // Readiness and playback belong to one player: a new video or host starts a new one.
  const [readyFor, setReadyFor] = useState<string | null>(null);
  const [playingFor, setPlayingFor] = useState<string | null>(null);
  const [duration, setDuration] = useState(INITIAL_DURATION);
  const [hoverEnabled, setHoverEnabled] = useState(false);
  const hoverTimer = useRef<number | undefined>(undefined);
  const readyRef = useRef(false);
  const box = useRef<HTMLDivElement>(null);
  useFrameSandbox(box, 'video');

  // A reset of the preview brings the standard host back, its fallback unused.
  let { host, fallbackUsed, errorCode } = hostState;
  if (hostState.resetKey !== resetKey) {
    ({ host, fallbackUsed, errorCode } = { host: settings.videoPlayerHost, fallbackUsed: false, errorCode: null });
    setHostState({ host, fallbackUsed, errorCode, resetKey });
  }

  // Loaded again after a reset of the preview: the reset clears the error
  // view of a script that failed to load, and would leave an empty box.
  useEffect(() => {
    let cancelled = false;
    loadPlayerApi().then(
      () => !cancelled && setApiLoaded(true),
      () => {
        if (cancelled) return;
        onErrorChange(true);
        onLoadingChange(false);
      },
    );
    return () => {
      cancelled = true;
    };
  }, [onErrorChange, onLoadingChange, resetKey]);

  const playerKey = `${host}|${videoId}`;
  const ready = readyFor === playerKey;
  const playing = ready && playingFor === playerKey;
  useEffect(() => {
    readyRef.current = ready;
  });
  useEffect(
    () => () => {
      playerRef.current = null;
    },
    [playerKey, playerRef],
  );

  const handleReady = (event: YouTubeEvent) => {
    const player = event.target as unknown as VideoPlayerHandle;
    playerRef.current = player;
    readyRef.current = true;
    setReadyFor(playerKey);
    setHostState((s) => ({ ...s, errorCode: null }));
    onErrorChange(false);
    onLoadingChange(false);
    setReferrerPolicy(player);
    requestAnimationFrame(() => setReferrerPolicy(playerRef.current));
    window.setTimeout(() => setReferrerPolicy(playerRef.current), 200);
  };

  const handleError = (event: YouTubeEvent<number>) => {
    const code = playerErrorCode(event.data);
    if ((code === null || code === 5) && desktop && !fallbackUsed && host === settings.videoPlayerHost) {
      setHostState((s) => ({ ...s, fallbackUsed: true, host: settings.videoPrivacyPlayerHost }));
      onLoadingChange(true);
      return;
    }
    setHostState((s) => ({ ...s, errorCode: code }));
    onErrorChange(true);
    onLoadingChange(false);
  };

  const handleStateChange = (event: YouTubeEvent<number>) => {
    const nowPlaying = event.data === PLAYING;
    setPlayingFor(nowPlaying ? playerKey : null);
    if (!nowPlaying) return;
    const length = (event.target as unknown as VideoPlayerHandle).getDuration();
    if (length > 0) setDuration(length);
  };

  useEffect(() => {
    if (!ready || !videoId) return;
    setReferrerPolicy(playerRef.current);
    const again = window.setTimeout(() => setReferrerPolicy(playerRef.current), 150);
    return () => window.clearTimeout(again);
  }, [ready, videoId, host, playerRef]);

  useEffect(() => {
    if (!ready || !playing || !onPlaybackTimeChange) return;
    const poll = window.setInterval(() => {
      const player = playerRef.current;
      if (player) onPlaybackTimeChange(player.getCurrentTime());
    }, TIME_POLL_MS);
    return () => window.clearInterval(poll);
  }, [ready, playing, onPlaybackTimeChange, playerRef]);

  const timeReceiver = useRef(onPlaybackTimeChange);
  useEffect(() => {
    timeReceiver.current = onPlaybackTimeChange;
  });
  useEffect(() => {
    if (!timestamp) return;
    if (readyRef.current && playerRef.current) playerRef.current.seekTo(timestamp.seconds, true);
    timeReceiver.current?.(timestamp.seconds);
  }, [timestamp, playerRef]);

  useEffect(() => () => window.clearTimeout(hoverTimer.current), []);

  // A failed player cannot seek: the site opens at the marker's moment instead.
  const seekToHighlightMarker = (marker: HighlightMarker) => {
    if (playerRef.current && !error) {
      playerRef.current.seekTo(marker.timestamp, true);
      return;
    }
    window.open(videoWatchUrlAt(videoWatchUrl(videoId, link), marker.timestamp), '_blank', 'noopener,noreferrer');
    toast('Opened video at selected timestamp on YouTube.');
  };

  const startHover = () => {
    window.clearTimeout(hoverTimer.current);
    hoverTimer.current = window.setTimeout(() => setHoverEnabled(true), HOVER_DELAY_MS);
  };
  const endHover = () => {
    window.clearTimeout(hoverTimer.current);
    setHoverEnabled(false);
  };

  const classes = ['video-player', isPreviewPanelExpanded ? 'panel-wide' : 'panel-narrow'];
  if (hoverEnabled) classes.push('youtube-hover-enabled');

  return (
    <div className={classes.join(' ')} onMouseEnter={isPreviewPanelExpanded ? startHover : undefined} onMouseLeave={endHover}>
      <div ref={box} className="video-player-box">
        {error ? (
          <VideoErrorView videoId={videoId} link={link} errorCode={errorCode} desktop={desktop} />
        ) : (
          apiLoaded && (
            <YouTube
              key={playerKey}
              videoId={videoId}
              className="video-player-frame"
              iframeClassName="youtube-preview preview-iframe"
              title="YouTube video player"
              opts={{ width: '100%', height: '100%', host, playerVars: playerParameters() }}
              onReady={handleReady}
              onError={handleError}
              onStateChange={handleStateChange}
            />
          )
        )}
      </div>
      {isPreviewPanelExpanded && !isCapturing && (
        <VideoMarkers markers={markers} duration={duration} onMarkerClick={seekToHighlightMarker} />
      )}
    </div>
  );
}
