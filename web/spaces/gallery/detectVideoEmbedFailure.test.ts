import { detectVideoEmbedFailure } from './detectVideoEmbedFailure';

/** An iframe drawn at the given size (jsdom lays nothing out, so the size is given). */
function drawnIframe(width: number, height: number, src = 'https://www.youtube.com/embed/abc'): HTMLIFrameElement {
  const iframe = document.createElement('iframe');
  iframe.setAttribute('src', src);
  const rect = { width, height, top: 0, left: 0, right: width, bottom: height, x: 0, y: 0, toJSON: () => ({}) };
  iframe.getBoundingClientRect = () => rect as DOMRect;
  iframe.getClientRects = () => [rect] as unknown as DOMRectList;
  return iframe;
}

/** Lets the element observer deliver what changed. */
const observed = () => Promise.resolve();

describe('detectVideoEmbedFailure', () => {
  let container: HTMLDivElement;
  let onFailed: ReturnType<typeof vi.fn<() => void>>;
  let stop: () => void;

  beforeEach(() => {
    vi.useFakeTimers();
    container = document.createElement('div');
    document.body.append(container);
    onFailed = vi.fn<() => void>();
    stop = detectVideoEmbedFailure(container, onFailed);
  });

  afterEach(() => {
    stop();
    container.remove();
    vi.useRealTimers();
  });

  it('fails 4 s after the first check that found no player, and cancels its other timers', async () => {
    await vi.advanceTimersByTimeAsync(2000 + 3999);
    expect(onFailed).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(onFailed).toHaveBeenCalledTimes(1);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('counts the first check from the first change below the container', async () => {
    await vi.advanceTimersByTimeAsync(100);
    container.append(document.createElement('div'));
    await observed();
    await vi.advanceTimersByTimeAsync(4000);
    expect(onFailed).toHaveBeenCalledTimes(1);
  });

  it('waits on while a hidden player is still getting ready', async () => {
    const hidden = document.createElement('iframe');
    container.append(hidden);
    await vi.advanceTimersByTimeAsync(9000);
    expect(onFailed).not.toHaveBeenCalled();
    expect(vi.getTimerCount()).toBe(0);
  });

  it.each([
    ['a player drawn 40 px high', () => drawnIframe(560, 40)],
    ['a player drawn 40 px wide', () => drawnIframe(40, 315)],
    ['a player whose address names an error', () => drawnIframe(560, 315, 'https://www.youtube.com/embed/error?x=1')],
  ])('fails at once for %s', async (_label, make) => {
    container.append(make());
    await observed();
    expect(onFailed).toHaveBeenCalledTimes(1);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('fails when the embed says the video cannot play here', async () => {
    container.append(drawnIframe(560, 315));
    const notice = document.createElement('p');
    notice.textContent = 'Video unavailable. Watch on YouTube';
    container.append(notice);
    await observed();
    expect(onFailed).toHaveBeenCalledTimes(1);
  });

  it('leaves a drawn, working player alone', async () => {
    container.append(drawnIframe(560, 315));
    await vi.advanceTimersByTimeAsync(10_000);
    expect(onFailed).not.toHaveBeenCalled();
  });

  it('stops watching and cancels every timer when stopped', async () => {
    await vi.advanceTimersByTimeAsync(2000);
    stop();
    expect(vi.getTimerCount()).toBe(0);
    container.append(drawnIframe(10, 10));
    await observed();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(onFailed).not.toHaveBeenCalled();
  });
});
