import { isEditorLinkAccessible, PROBE_TIMEOUT_MS } from './linkProbe';

describe('the reachability probe', () => {
  const fetchMock = vi.fn<typeof fetch>();
  beforeEach(() => vi.stubGlobal('fetch', fetchMock));
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.useRealTimers();
    fetchMock.mockReset();
  });

  it('sends nothing for a popular site', async () => {
    expect(await isEditorLinkAccessible('https://www.youtube.com/watch?v=dQw4w9WgXcQ')).toBe(true);
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it('counts any answer as reachable and a network failure as not', async () => {
    fetchMock.mockResolvedValueOnce(new Response(null, { status: 200 }));
    expect(await isEditorLinkAccessible('example.com/x')).toBe(true);
    expect(fetchMock).toHaveBeenCalledWith('https://example.com/x', expect.objectContaining({ mode: 'no-cors', headers: { Accept: '*/*' } }));
    fetchMock.mockRejectedValueOnce(new TypeError('Failed to fetch'));
    expect(await isEditorLinkAccessible('http://127.0.0.1:9/')).toBe(false);
  });

  it('gives up on a link that never answers', async () => {
    vi.useFakeTimers();
    fetchMock.mockImplementation(
      (_url, init) => new Promise((_resolve, reject) => init?.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')))),
    );
    const answer = isEditorLinkAccessible('http://10.255.255.1/slow');
    await vi.advanceTimersByTimeAsync(PROBE_TIMEOUT_MS);
    expect(await answer).toBe(false);
  });
});
