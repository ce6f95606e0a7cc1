import { act, render, screen, waitFor } from '@testing-library/react';
import { useRef } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { settings } from '../../foundation/config';
import { FakeVideoPlayer } from './fakeVideoPlayer';
import type { VideoPlayerHandle } from './playerApi';
import type { HighlightMarker, SeekRequest } from '../workspaceRecords';
import { VideoPlayer, type VideoPlayerProps } from './VideoPlayer';

const page = vi.hoisted(() => ({ desktop: false }));
const toast = vi.hoisted(() => vi.fn());
const scriptLoad = vi.hoisted(() => ({ stub: null as (() => Promise<void>) | null }));

vi.mock('react-hot-toast', () => ({ default: toast }));
vi.mock('./playerApi', async (original) => {
  const real = await original<typeof import('./playerApi')>();
  return { ...real, loadPlayerApi: () => scriptLoad.stub?.() ?? real.loadPlayerApi() };
});
vi.mock('./videoSite', async (original) => ({
  ...(await original<typeof import('./videoSite')>()),
  isDesktopMode: () => page.desktop,
}));

const VIDEO = 'Nn3Tq8VbQ2s';
const LINK = `https://www.youtube.com/watch?v=${VIDEO}`;

function marker(timestamp: number, branchName = 'Weights'): HighlightMarker {
  return { id: `branch-${timestamp}`, branchIndex: 0, timestamp, branchName, color: '#4ecdc4', subbranches: [] };
}

type Props = Partial<Omit<VideoPlayerProps, 'playerRef'>>;

function Player(props: Props & { onError?: (error: boolean) => void }) {
  const playerRef = useRef<VideoPlayerHandle | null>(null);
  return (
    <VideoPlayer
      videoId={VIDEO}
      link={LINK}
      isPreviewPanelExpanded
      markers={[]}
      isCapturing={false}
      timestamp={null}
      error={false}
      onErrorChange={() => {}}
      onLoadingChange={() => {}}
      resetKey={LINK}
      {...props}
      playerRef={playerRef}
    />
  );
}

/** The player with the preview's error flag held as the preview holds it. */
function renderPlayer(props: Props = {}) {
  const flags = { error: false, loading: true };
  const onErrorChange = vi.fn((error: boolean) => {
    flags.error = error;
    view.rerender(<Player {...props} error={flags.error} onErrorChange={onErrorChange} onLoadingChange={onLoadingChange} />);
  });
  const onLoadingChange = vi.fn((loading: boolean) => {
    flags.loading = loading;
  });
  const view = render(<Player {...props} error={false} onErrorChange={onErrorChange} onLoadingChange={onLoadingChange} />);
  const rerender = (next: Props) => {
    Object.assign(props, next);
    view.rerender(<Player {...props} error={flags.error} onErrorChange={onErrorChange} onLoadingChange={onLoadingChange} />);
  };
  return { ...view, flags, rerender, onLoadingChange };
}

async function mounted(): Promise<FakeVideoPlayer> {
  await waitFor(() => expect(FakeVideoPlayer.players.length).toBeGreaterThan(0));
  return FakeVideoPlayer.last();
}

beforeEach(() => {
  FakeVideoPlayer.install();
  scriptLoad.stub = null;
  page.desktop = false;
  toast.mockClear();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('the video player', () => {
  it('creates the player with its parameters and marks its frame when ready', async () => {
    const { flags } = renderPlayer();
    const player = await mounted();
    expect(player.options).toMatchObject({
      videoId: VIDEO,
      host: settings.videoPlayerHost,
      playerVars: { enablejsapi: 1, rel: 0, origin: window.location.origin, widget_referrer: window.location.origin },
    });
    act(() => player.fireReady());
    expect(player.iframe.getAttribute('referrerpolicy')).toBe('strict-origin-when-cross-origin');
    expect(player.iframe).toHaveClass('youtube-preview', 'preview-iframe');
    expect(flags).toEqual({ error: false, loading: false });
  });

  it.each([
    { data: 2, code: '2', text: 'Invalid YouTube video request. Please check the URL/video ID.' },
    { data: 5, code: '5', text: 'The desktop player could not initialize this video. Try opening it on YouTube.' },
    { data: 100, code: '100', text: 'This video is private or was removed from YouTube.' },
    { data: 101, code: '101', text: 'Playback on embedded players is disabled by the video owner.' },
    { data: 150, code: '150', text: 'Playback on embedded players is disabled by the video owner.' },
    { data: 7, code: '7', text: 'This video is currently unavailable in the embedded player.' },
    { data: 'oops', code: null, text: 'This video is currently unavailable in the embedded player.' },
  ])('shows error $data at once on a page served over http', async ({ data, code, text }) => {
    renderPlayer();
    const player = await mounted();
    act(() => player.fireError(data));
    expect(await screen.findByText('Video Unavailable')).toBeInTheDocument();
    expect(screen.getByText(text)).toBeInTheDocument();
    if (code) expect(screen.getByText(`YouTube error code: ${code}`)).toBeInTheDocument();
    else expect(screen.queryByText(/YouTube error code/)).not.toBeInTheDocument();
    const watch = `${settings.videoPlayerHost}/watch?v=${VIDEO}`;
    expect(screen.getByRole('link', { name: 'Watch on YouTube' })).toHaveAttribute('href', watch);
    expect(screen.getByAltText('YouTube video thumbnail')).toHaveAttribute('src', `${settings.videoThumbnailBaseUrl}/vi/${VIDEO}/hqdefault.jpg`);
    expect(FakeVideoPlayer.players).toHaveLength(1);
  });

  it("shows the error view when the site's script fails to load, and loads it again when the preview starts over", async () => {
    const load = vi.fn<() => Promise<void>>().mockRejectedValueOnce(new Error('offline')).mockResolvedValueOnce(undefined);
    scriptLoad.stub = load;
    const { flags, rerender } = renderPlayer();
    await screen.findByRole('heading', { name: 'Video Unavailable' });
    expect(flags.loading).toBe(false);
    // The preview's reset clears its error flag.
    flags.error = false;
    rerender({ resetKey: 'reset' });
    await mounted();
    expect(load).toHaveBeenCalledTimes(2);
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
  });

  it('falls back to the small thumbnail when the large one fails', async () => {
    renderPlayer();
    const player = await mounted();
    act(() => player.fireError(100));
    const image = await screen.findByAltText('YouTube video thumbnail');
    act(() => image.dispatchEvent(new Event('error')));
    expect(image).toHaveAttribute('src', `${settings.videoThumbnailBaseUrl}/vi/${VIDEO}/default.jpg`);
  });

  it('in desktop mode retries once on the privacy host, then shows the error', async () => {
    page.desktop = true;
    const { onLoadingChange } = renderPlayer();
    const first = await mounted();
    act(() => first.fireError(5));
    await waitFor(() => expect(FakeVideoPlayer.players).toHaveLength(2));
    const second = FakeVideoPlayer.last();
    expect(second.options.host).toBe(settings.videoPrivacyPlayerHost);
    expect(onLoadingChange).toHaveBeenLastCalledWith(true);
    act(() => second.fireError(undefined));
    expect(await screen.findByText('This video failed to load in desktop preview. Open it on YouTube to continue.')).toBeInTheDocument();
    expect(FakeVideoPlayer.players).toHaveLength(2);
  });

  it('places markers at their share of the length, 600 s before the first play, and hides them when narrow or capturing', async () => {
    const markers = [marker(30, 'Weights'), marker(90, 'Loss')];
    const { rerender } = renderPlayer({ markers });
    const player = await mounted();
    const dot = () => screen.getByTitle('Weights');
    expect(dot().style.left).toBe('5%');
    expect(screen.getByRole('button', { name: '2' })).toHaveAttribute('title', 'Loss');
    player.duration = 120;
    act(() => player.fireReady());
    act(() => player.fireState(1));
    expect(dot().style.left).toBe('25%');
    rerender({ isPreviewPanelExpanded: false });
    expect(screen.queryByTitle('Weights')).not.toBeInTheDocument();
    rerender({ isPreviewPanelExpanded: true, isCapturing: true });
    expect(screen.queryByTitle('Weights')).not.toBeInTheDocument();
  });

  it('seeks on a marker click, and on a failed player opens the site at the whole second', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    renderPlayer({ markers: [marker(95.7, 'Late')] });
    const player = await mounted();
    act(() => player.fireReady());
    act(() => screen.getByTitle('Late').click());
    expect(player.seeks).toEqual([[95.7, true]]);
    act(() => player.fireError(150));
    await screen.findByText('Video Unavailable');
    act(() => screen.getByTitle('Late').click());
    expect(open).toHaveBeenCalledWith(`${settings.videoPlayerHost}/watch?v=${VIDEO}&t=95s`, '_blank', 'noopener,noreferrer');
    expect(toast).toHaveBeenCalledWith('Opened video at selected timestamp on YouTube.');
    expect(player.seeks).toHaveLength(1);
  });

  it('passes every requested moment on, and seeks only once ready, the same moment twice too', async () => {
    const onPlaybackTimeChange = vi.fn();
    const { rerender } = renderPlayer({ onPlaybackTimeChange });
    const player = await mounted();
    const request = (seconds: number, requestId: number): SeekRequest => ({ seconds, requestId });
    rerender({ timestamp: request(40, 1) });
    expect(onPlaybackTimeChange).toHaveBeenLastCalledWith(40);
    expect(player.seeks).toEqual([]);
    act(() => player.fireReady());
    rerender({ timestamp: request(65, 2) });
    rerender({ timestamp: request(65, 3) });
    expect(player.seeks).toEqual([
      [65, true],
      [65, true],
    ]);
    expect(onPlaybackTimeChange.mock.calls).toEqual([[40], [65], [65]]);
  });

  it.each<[string, (playing: { player: FakeVideoPlayer; unmount: () => void }) => void]>([
    ['a pause', ({ player }) => act(() => player.fireState(2))],
    ['the preview going', ({ unmount }) => unmount()],
  ])("reports the player's time once a second while playing, and not after %s", async (_case, stop) => {
    const onPlaybackTimeChange = vi.fn();
    const { unmount } = renderPlayer({ onPlaybackTimeChange });
    const player = await mounted();
    vi.useFakeTimers();
    act(() => player.fireReady());
    act(() => player.fireState(1));
    player.time = 12.5;
    act(() => vi.advanceTimersByTime(999));
    expect(onPlaybackTimeChange).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(onPlaybackTimeChange.mock.calls).toEqual([[12.5]]);
    player.time = 13.5;
    act(() => vi.advanceTimersByTime(1000));
    stop({ player, unmount });
    act(() => vi.advanceTimersByTime(5000));
    expect(onPlaybackTimeChange.mock.calls).toEqual([[12.5], [13.5]]);
  });

  it('starts the frame taking the pointer only after 300 ms over the wide player', async () => {
    const { container } = renderPlayer();
    await mounted();
    vi.useFakeTimers();
    const box = container.querySelector('.video-player')!;
    expect(box).toHaveClass('panel-wide');
    act(() => box.dispatchEvent(new MouseEvent('mouseover', { bubbles: true })));
    act(() => vi.advanceTimersByTime(299));
    expect(box).not.toHaveClass('youtube-hover-enabled');
    act(() => vi.advanceTimersByTime(1));
    expect(box).toHaveClass('youtube-hover-enabled');
    act(() => box.dispatchEvent(new MouseEvent('mouseout', { bubbles: true })));
    expect(box).not.toHaveClass('youtube-hover-enabled');
  });
});
