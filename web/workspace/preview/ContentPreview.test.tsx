import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';
import { settings } from '../../foundation/config';
import { FRAME_SANDBOX } from '../../foundation/frames';
import { hosts } from '../../foundation/links';
import type { Resource, Space } from '../../foundation/records';
import { renderWithProviders } from '../../test/renderWithProviders';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { FakeVideoPlayer } from '../player/fakeVideoPlayer';
import { ContentPreview, type ContentPreviewProps } from './ContentPreview';

const toast = vi.hoisted(() => Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }));
vi.mock('react-hot-toast', () => ({ default: toast }));
// The page's own host serves as a repository host, so its PDFs can be read for a refusal.
vi.mock('../../foundation/links', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../foundation/links')>()),
  viewerHosts: [window.location.hostname],
}));
const html2canvas = vi.hoisted(() => vi.fn(() => Promise.reject(new Error('jsdom draws nothing'))));
vi.mock('html2canvas', () => ({ default: html2canvas }));
vi.mock('react-social-media-embed', () => ({
  XEmbed: ({ url }: { url: string }) => <div data-post={url}>X post</div>,
  LinkedInEmbed: ({ url, postUrl }: { url: string; postUrl: string }) => <div data-post={url} data-post-url={postUrl}>LinkedIn post</div>,
}));

const { server, seen } = setUpServiceMocks();

const resource = (id: string, link: string, extra: Partial<Resource> = {}): Resource => ({ id, link, title: `Title ${id}`, ...extra });

const space: Space = {
  id: 'space-ml',
  title: 'Machine Learning',
  resources: [
    resource('r-video', 'https://www.youtube.com/watch?v=Nn3Tq8VbQ2s', { tagHighlights: { concept: { count: 2, highlights: [] } } }),
    resource('r-page', 'https://blog.example.org/gradient-descent', { extractionId: 'ext-page' }),
    resource('r-own', `${window.location.origin}/refused.html`, { extractionId: 'ext-own' }),
    resource('r-untitled', 'https://papers.example.org/attention.pdf', { title: '' }),
  ],
} as Space;

function Where() {
  const location = useLocation();
  return <output data-testid="where">{location.pathname + location.search}</output>;
}

function renderPreview(props: Partial<ContentPreviewProps> = {}, route = '/open-space/space-ml/r-video') {
  const all: ContentPreviewProps = {
    selectedLink: space.resources![0].link,
    userSpace: space,
    timestamp: null,
    pdfLocation: null,
    isPreviewPanelExpanded: false,
    onPreviewExpandChange: vi.fn(),
    getResourceInsightStatus: () => undefined,
    onHighlightMarkersChange: vi.fn(),
    onPlaybackTimeChange: vi.fn(),
    onBack: vi.fn(),
    isPublic: false,
    ...props,
  };
  const ui = (p: ContentPreviewProps) => (
    <Routes>
      {['/open-space/:spaceId/:resourceId?', '/public/spaces/:spaceId/:resourceId?'].map((path) => (
        <Route
          key={path}
          path={path}
          element={
            <>
              <ContentPreview {...p} />
              <Where />
            </>
          }
        />
      ))}
    </Routes>
  );
  const view = renderWithProviders(ui(all), { route });
  return { ...view, props: all, rerender: (next: Partial<ContentPreviewProps>) => view.rerender(ui({ ...all, ...next })) };
}

beforeEach(() => {
  FakeVideoPlayer.install();
  toast.mockClear();
  toast.success.mockClear();
  toast.error.mockClear();
});

afterEach(() => vi.useRealTimers());

describe('the preview of each kind', () => {
  it.each([
    {
      link: 'https://blog.example.org/post',
      container: 'webpage-preview-container',
      title: 'Webpage Preview',
      className: 'webpage-preview-iframe',
      sandbox: FRAME_SANDBOX.webPage,
      src: 'https://blog.example.org/post',
      strip: false,
    },
    {
      link: 'https://papers.example.org/attention.PDF',
      container: 'pdf-container',
      title: 'Content Preview',
      className: 'preview-iframe pdf-preview',
      sandbox: FRAME_SANDBOX.pdf,
      src: 'https://papers.example.org/attention.PDF',
    },
    {
      link: `https://${hosts.github}/o/r/blob/main/x.ts`,
      container: 'pdf-container',
      title: 'GitHub File Preview',
      className: 'preview-iframe github-preview',
      sandbox: FRAME_SANDBOX.codeFile,
      src: `${hosts.documentViewer}?url=${encodeURIComponent(`https://${hosts.githubRaw}/o/r/main/x.ts`)}&embedded=true`,
    },
    {
      link: `https://${hosts.googleDocs}/document/d/abc/edit`,
      container: 'google-doc-container',
      title: 'Google Document Preview',
      className: 'google-doc-preview',
      sandbox: FRAME_SANDBOX.document,
      src: `https://${hosts.googleDocs}/document/d/abc/preview`,
    },
    {
      link: `https://www.${hosts.notion}/team/Routing-notes-0123`,
      container: 'notion-container',
      title: 'Notion Page Preview',
      className: 'notion-preview',
      sandbox: FRAME_SANDBOX.notesPage,
      src: `${settings.notesEmbedOrigin}/Routing-notes-0123?v=embed`,
    },
    {
      link: `https://${hosts.quillFern}/p/42`,
      container: 'webpage-preview-container',
      title: 'Webpage Preview',
      className: 'webpage-preview-iframe',
      sandbox: FRAME_SANDBOX.quillPost,
      src: `https://${hosts.quillFern}/p/42`,
    },
  ])('$link shows in $container', ({ link, container, title, className, sandbox, src, strip = true }) => {
    const { container: root } = renderPreview({ selectedLink: link });
    const frame = screen.getByTitle(title);
    expect(frame.closest(`.${container}`)).not.toBeNull();
    expect(frame.getAttribute('class')).toBe(className);
    expect(frame.getAttribute('sandbox')).toBe(sandbox);
    expect(frame.getAttribute('src')).toBe(src);
    if (strip) expect(root.querySelector('.preview-link-strip')).toHaveTextContent(link);
    else expect(root.querySelector('.preview-link-strip')).toBeNull();
    expect(screen.getByText('Loading preview...')).toBeInTheDocument();
    fireEvent.load(frame);
    expect(screen.queryByText('Loading preview...')).not.toBeInTheDocument();
  });

  it('shows posts of the micro-blog and the professional network', () => {
    const linkedIn = `https://www.${hosts.linkedin}/posts/x_habits-activity-7200000000000000000-abcd`;
    const { rerender } = renderPreview({ selectedLink: `https://${hosts.twitterNew}/a/status/1` });
    expect(screen.getByText('X post').closest('.twitter-embed-container')).not.toBeNull();
    rerender({ selectedLink: linkedIn });
    const post = screen.getByText('LinkedIn post');
    expect(post.closest('.linkedin-embed-container')).not.toBeNull();
    expect(post).toHaveAttribute('data-post', `https://www.${hosts.linkedin}/embed/feed/update/urn:li:activity:7200000000000000000`);
  });

  it('puts the video player in its container', async () => {
    renderPreview();
    await waitFor(() => expect(FakeVideoPlayer.players).toHaveLength(1));
    expect(document.querySelector('.youtube-embed-container .video-player')).not.toBeNull();
  });

  it.each(['[object Object]', ''])('shows nothing for the link %j', (link) => {
    const { container } = renderPreview({ selectedLink: link });
    expect(container.querySelector('.content-preview-body')?.childElementCount ?? 0).toBe(0);
  });

  it('opens a PDF at the page of the asked line', () => {
    renderPreview({ selectedLink: 'https://papers.example.org/a.pdf', pdfLocation: { line: 120, char: 3 } });
    expect(screen.getByTitle('Content Preview')).toHaveAttribute('src', 'https://papers.example.org/a.pdf#page=3');
  });
});

describe('a page that refuses its frame', () => {
  const own = space.resources![2].link;

  it('shows the refused view 800 ms after a frame of our origin loads empty, and its extracted text once', async () => {
    server.use(http.get(serviceUrl('/resources/by-extraction/ext-own'), () => HttpResponse.json({ content: '# Title\n\n| a | b |\n|---|---|\n| 1 | 2 |' })));
    vi.useFakeTimers();
    renderPreview({ selectedLink: own });
    fireEvent.load(screen.getByTitle('Webpage Preview'));
    act(() => vi.advanceTimersByTime(799));
    expect(screen.queryByText('Connection Refused')).not.toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByText('Connection Refused')).toBeInTheDocument();
    expect(screen.getByTitle('Capture Screenshot')).toBeEnabled();
    expect(screen.getByTitle('Quick Mark (Timestamp Only)')).toBeInTheDocument();
    vi.useRealTimers();
    expect(await screen.findByRole('heading', { name: 'Title' })).toBeInTheDocument();
    expect(screen.getByRole('table')).toBeInTheDocument();
    expect(seen.filter((r) => r.url.endsWith('/resources/by-extraction/ext-own'))).toHaveLength(1);
  });

  it('keeps the refused view when the extraction failed', async () => {
    server.use(http.get(serviceUrl('/resources/by-extraction/ext-own'), () => HttpResponse.json({ content: 'Error: Failed to extract content (403)' })));
    vi.useFakeTimers();
    renderPreview({ selectedLink: own });
    fireEvent.load(screen.getByTitle('Webpage Preview'));
    act(() => vi.advanceTimersByTime(800));
    vi.useRealTimers();
    await waitFor(() => expect(seen).toHaveLength(1));
    await act(async () => {});
    expect(screen.getByText('Connection Refused')).toBeInTheDocument();
    expect(document.querySelector('.markdown-viewer')).toBeNull();
  });

  // Pages of our origin that the space holds without an extracted text, so the refused view asks for nothing.
  const plain = (name: string) => resource(`r-${name}`, `${window.location.origin}/${name}.html`);
  const withPlainPages = { ...space, resources: [...space.resources!, plain('first'), plain('second')] } as Space;
  const frame = () => screen.getByTitle('Webpage Preview') as HTMLIFrameElement;
  // An empty string leaves the frame's document without a body, as an unloaded frame is.
  const loadReading = (text: string) => {
    const document = frame().contentDocument!;
    if (text) (document.body ?? document.appendChild(document.createElement('html')).appendChild(document.createElement('body'))).textContent = text;
    fireEvent.load(frame());
  };
  const refused = () => screen.queryByText('Connection Refused') !== null;

  it.each([
    { reading: '"refused to connect"', text: 'www.example.org Refused To Connect.', isRefused: true },
    { reading: '"couldn\'t connect"', text: "We couldn't connect to the site", isRefused: true },
    { reading: '"connection refused"', text: 'Error: connection refused', isRefused: true },
    { reading: 'nothing but blanks', text: ' \n ', isRefused: true },
    { reading: 'a page of its own', text: 'Tide tables for the week', isRefused: false },
  ])('decides 800 ms after a frame of our origin loads reading $reading: refused $isRefused', ({ text, isRefused }) => {
    vi.useFakeTimers();
    renderPreview({ userSpace: withPlainPages, selectedLink: plain('first').link });
    loadReading(text);
    act(() => vi.advanceTimersByTime(799));
    expect(refused()).toBe(false);
    act(() => vi.advanceTimersByTime(1));
    expect(refused()).toBe(isRefused);
  });

  it('waits the 800 ms again when the frame loads anew', () => {
    vi.useFakeTimers();
    renderPreview({ userSpace: withPlainPages, selectedLink: plain('first').link });
    loadReading('');
    act(() => vi.advanceTimersByTime(400));
    loadReading('');
    act(() => vi.advanceTimersByTime(799));
    expect(refused()).toBe(false);
    act(() => vi.advanceTimersByTime(1));
    expect(refused()).toBe(true);
  });

  it('drops the pending check when another link opens', () => {
    vi.useFakeTimers();
    const { rerender } = renderPreview({ userSpace: withPlainPages, selectedLink: plain('first').link });
    loadReading('');
    act(() => vi.advanceTimersByTime(400));
    rerender({ userSpace: withPlainPages, selectedLink: plain('second').link });
    act(() => vi.advanceTimersByTime(2000));
    expect(refused()).toBe(false);
    expect(frame()).toHaveAttribute('src', plain('second').link);
  });

  it('leaves a page of another origin framed', () => {
    vi.useFakeTimers();
    renderPreview({ selectedLink: space.resources![1].link });
    fireEvent.load(screen.getByTitle('Webpage Preview'));
    act(() => vi.advanceTimersByTime(2000));
    expect(screen.getByTitle('Webpage Preview')).toBeInTheDocument();
    expect(seen).toHaveLength(0);
  });
});

describe('a repository PDF that refuses its frame', () => {
  const paper = resource('r-paper', `${window.location.origin}/papers/tides.pdf`);
  const viewerAddress = `${hosts.documentViewer}?url=${encodeURIComponent(paper.link)}&embedded=true`;
  const frame = () => screen.getByTitle('Content Preview');

  it('goes through the document viewer 800 ms after it loads empty, and stays there', () => {
    vi.useFakeTimers();
    renderPreview({ userSpace: { ...space, resources: [paper] } as Space, selectedLink: paper.link });
    fireEvent.load(frame());
    act(() => vi.advanceTimersByTime(799));
    expect(frame()).toHaveAttribute('src', paper.link);
    act(() => vi.advanceTimersByTime(1));
    expect(frame()).toHaveAttribute('src', viewerAddress);
    fireEvent.load(frame());
    act(() => vi.advanceTimersByTime(2000));
    expect(frame()).toHaveAttribute('src', viewerAddress);
  });
});

describe('the open resource in the store', () => {
  it('sets it on mount, and on a change clears analyses and memory first', () => {
    const { store, rerender } = renderPreview();
    expect(store.getState().resources.currentResource?.id).toBe('r-video');
    const dispatch = vi.spyOn(store, 'dispatch');
    rerender({ selectedLink: space.resources![1].link });
    expect(dispatch.mock.calls.map(([action]) => (action as { type: string }).type)).toEqual([
      'resource/clearAllAnalyses',
      'memory/clearMemory',
      'resource/setCurrentResource',
    ]);
    expect(store.getState().resources.currentResource?.id).toBe('r-page');
  });
});

describe('the header', () => {
  it('offers the screenshot only when wide and handled, and widens or narrows the pane', async () => {
    const onPreviewExpandChange = vi.fn();
    const { user, rerender } = renderPreview({ onPreviewExpandChange });
    expect(screen.queryByRole('button', { name: 'Screenshot' })).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Expand panel' }));
    expect(onPreviewExpandChange).toHaveBeenCalledWith(true);
    // A web page: a video's capture would wait for its player first.
    const pageLink = space.resources!.find((r) => r.id === 'r-page')!.link;
    rerender({ onPreviewExpandChange, isPreviewPanelExpanded: true, selectedLink: pageLink });
    await user.click(screen.getByRole('button', { name: 'Screenshot' }));
    expect(screen.getByRole('button', { name: 'Capturing...' })).toBeDisabled();
    rerender({ onPreviewExpandChange, isPreviewPanelExpanded: true });
    rerender({ onPreviewExpandChange: undefined, isPreviewPanelExpanded: true });
    expect(screen.queryByRole('button', { name: /Screenshot|Capturing/ })).not.toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Collapse panel' })).toBeInTheDocument();
    // Back on the video, whose new player comes once the player script is confirmed loaded.
    await waitFor(() => expect(FakeVideoPlayer.players).toHaveLength(2));
  });
});

describe('a capture', () => {
  it('stops when its preview goes before it has looked at the page, leaving the next preview alone', async () => {
    const pageLink = space.resources!.find((r) => r.id === 'r-page')!.link;
    const wide = { selectedLink: pageLink, isPreviewPanelExpanded: true };
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const first = renderPreview(wide);
    fireEvent.click(screen.getByRole('button', { name: 'Screenshot' }));
    expect(screen.getByRole('button', { name: 'Capturing...' })).toBeDisabled();
    first.unmount();
    renderPreview(wide);
    await act(() => vi.advanceTimersByTimeAsync(2000));
    expect(html2canvas).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: 'Screenshot' })).toBeEnabled();
  });
});

describe('the directory', () => {
  async function openDirectory(props: Partial<ContentPreviewProps> = {}, route?: string) {
    const view = renderPreview(props, route);
    await view.user.click(screen.getByRole('button', { name: 'Directory' }));
    return view;
  }

  it('lists every resource with its title and status, the open one marked', async () => {
    await openDirectory({ getResourceInsightStatus: (r) => (r.id === 'r-page' ? 'analyzing' : undefined) });
    const rows = screen.getAllByRole('listitem');
    expect(rows.map((r) => r.querySelector('.resource-directory-chip')?.textContent)).toEqual(['complete', 'analyzing…', 'pending', 'pending']);
    expect(rows[3]).toHaveTextContent('Untitled');
    expect(rows[0]).toHaveClass('resource-directory-row--open');
    expect(rows[1]).not.toHaveClass('resource-directory-row--open');
  });

  it('copies a link, and says so when it cannot', async () => {
    const { user } = await openDirectory({
      userSpace: { ...space, resources: [resource('r-a', 'https://a.example/'), resource('r-none', '')] } as Space,
    });
    const writeText = vi.spyOn(navigator.clipboard, 'writeText');
    const [first, second] = screen.getAllByRole('button', { name: 'Copy link' });
    await user.click(first);
    expect(writeText).toHaveBeenCalledWith('https://a.example/');
    expect(toast.success).toHaveBeenCalledWith('Link copied');
    writeText.mockRejectedValueOnce(new Error('denied'));
    await user.click(first);
    expect(toast.error).toHaveBeenCalledWith('Failed to copy link');
    await user.click(second);
    expect(toast.error).toHaveBeenLastCalledWith('No link to copy');
    expect(screen.getAllByRole('button', { name: 'Open in new tab' })).toHaveLength(1);
  });

  it('asks before deleting, only for the owner outside the public page', async () => {
    const onDeleteResource = vi.fn();
    const { user } = await openDirectory({ onDeleteResource });
    await user.click(screen.getAllByRole('button', { name: 'Delete resource' })[1]);
    expect(screen.getByText('Are you sure you want to delete this resource? This cannot be undone.')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Delete' }));
    expect(onDeleteResource).toHaveBeenCalledWith('r-page');
  });

  it.each([
    { name: 'without a handler', props: {} },
    { name: 'on the public page', props: { isPublic: true, onDeleteResource: vi.fn() } },
  ])('offers no deletion $name', async ({ props }) => {
    await openDirectory(props);
    expect(screen.queryByRole('button', { name: 'Delete resource' })).not.toBeInTheDocument();
  });

  it('opens a row in place on a plain click and leaves a modified click to the browser', async () => {
    const onBack = vi.fn();
    const { user } = await openDirectory({ onBack });
    // What reaches the window still to do is the browser's; jsdom would try to follow the link.
    const leftToBrowser: boolean[] = [];
    const stopBrowser = (event: MouseEvent) => {
      leftToBrowser.push(!event.defaultPrevented);
      event.preventDefault();
    };
    window.addEventListener('click', stopBrowser);
    onTestFinished(() => window.removeEventListener('click', stopBrowser));
    await user.keyboard('{Control>}');
    await user.click(screen.getByRole('link', { name: 'Title r-page' }));
    await user.keyboard('{/Control}');
    expect(onBack).not.toHaveBeenCalled();
    expect(screen.getByTestId('where')).toHaveTextContent('/open-space/space-ml/r-video');
    await user.click(screen.getByRole('link', { name: 'Title r-page' }));
    expect(leftToBrowser).toEqual([true, false]);
    expect(onBack).toHaveBeenCalledTimes(1);
    expect(screen.getByTestId('where')).toHaveTextContent('/open-space/space-ml/r-page');
    // The workspace of the other link replaces this one: this preview leaves its player unmounted until then.
    expect(screen.getByRole('list')).toBeInTheDocument();
    expect(document.querySelector('.youtube-embed-container')).toBeNull();
  });

  it("shows the preview again when the open resource's own row is clicked", async () => {
    const onBack = vi.fn();
    const { user } = await openDirectory({ onBack });
    await user.click(screen.getByRole('link', { name: 'Title r-video' }));
    expect(onBack).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('list')).not.toBeInTheDocument();
    expect(document.querySelector('.youtube-embed-container')).not.toBeNull();
  });

  it('keeps the public address and its token on the public page', async () => {
    await openDirectory({ isPublic: true }, '/public/spaces/space-ml/r-video?token=a%26b');
    expect(screen.getByRole('link', { name: 'Title r-page' })).toHaveAttribute('href', '/public/spaces/space-ml/r-page?token=a%26b');
  });
});
