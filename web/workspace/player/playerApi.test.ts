import { afterEach, describe, expect, it } from 'vitest';
import { loadPlayerApi } from './playerApi';
import { videoErrorMessage, videoWatchUrl, videoWatchUrlAt } from './videoSite';

type PlayerWindow = { YT?: unknown; onYouTubeIframeAPIReady?: () => void };

afterEach(() => {
  delete (window as PlayerWindow).YT;
  document.head.querySelectorAll('script').forEach((s) => s.remove());
});

describe("the video site's player script", () => {
  it('is refused from an http address, with no script added', async () => {
    await expect(loadPlayerApi('http://www.youtube.com/iframe_api')).rejects.toThrow('Refusing to load the video player');
    expect(document.head.querySelector('script')).toBeNull();
  });

  it('is loaded once from its https address and ready when the script says so', async () => {
    const first = loadPlayerApi('https://www.youtube.com/iframe_api');
    const again = loadPlayerApi('https://www.youtube.com/iframe_api');
    expect(again).toBe(first);
    const scripts = document.head.querySelectorAll('script');
    expect([...scripts].map((s) => s.src)).toEqual(['https://www.youtube.com/iframe_api']);
    (window as PlayerWindow).YT = { Player: class {} };
    (window as PlayerWindow).onYouTubeIframeAPIReady?.();
    await expect(first).resolves.toBeUndefined();
    await expect(loadPlayerApi('http://ignored.example/')).resolves.toBeUndefined();
  });
});

describe('watch addresses', () => {
  it.each([
    ['https://www.youtube.com/watch?v=abc', 95.7, 'https://www.youtube.com/watch?v=abc&t=95s'],
    ['https://www.youtube.com/watch?v=abc&t=10s', 3, 'https://www.youtube.com/watch?v=abc&t=3s'],
    ['https://youtu.be/abc', -4, 'https://youtu.be/abc?t=0s'],
    ['not a url', 61.2, 'not a url?t=61s'],
    ['not a url?x=1', 61.9, 'not a url?x=1&t=61s'],
  ])('%s at %d s is %s', (base, seconds, expected) => {
    expect(videoWatchUrlAt(base, seconds)).toBe(expected);
  });

  it('falls back to the link when no video id is known', () => {
    expect(videoWatchUrl('  ', 'https://example.org/v')).toBe('https://example.org/v');
  });

  it('words an unknown code by the page it plays in', () => {
    expect(videoErrorMessage(null, true)).toBe('This video failed to load in desktop preview. Open it on YouTube to continue.');
    expect(videoErrorMessage(null, false)).toBe('This video is currently unavailable in the embedded player.');
  });
});
