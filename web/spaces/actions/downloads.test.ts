import toast from 'react-hot-toast';
import { downloadMapPng } from './downloads';
import { renderMermaidToPngBlob } from './renderMermaid';
import type { ExportSource } from './textExports';

vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn(), loading: vi.fn(() => 'toast-1') }) }));
vi.mock('file-saver', () => ({ saveAs: vi.fn() }));
vi.mock('./renderMermaid', async (original) => ({
  ...(await original<typeof import('./renderMermaid')>()),
  renderMermaidToPngBlob: vi.fn(async () => new Blob(['png'], { type: 'image/png' })),
}));

const source: ExportSource = {
  resource: { title: 'Talk', link: 'https://a.test/talk' },
  analysis: { analysis_id: 'a1', hierarchy: { branches: [{ name: 'One', subbranches: [{ name: 'Sub', references: ['Ref'] }] }] } },
  questions: null,
};

describe('the map picture export', () => {
  const frames: FrameRequestCallback[] = [];
  beforeEach(() => {
    frames.length = 0;
    vi.clearAllMocks();
    vi.stubGlobal('requestAnimationFrame', (callback: FrameRequestCallback) => frames.push(callback));
  });
  afterEach(() => vi.unstubAllGlobals());

  it('lets the page draw the loading toast before the renderer holds its thread', async () => {
    const saving = downloadMapPng(source);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(toast.loading).toHaveBeenCalledWith('Rendering diagram…');
    expect(renderMermaidToPngBlob).not.toHaveBeenCalled();

    frames.forEach((callback) => callback(0));
    await saving;
    expect(renderMermaidToPngBlob).toHaveBeenCalledOnce();
    expect(toast.success).toHaveBeenCalledWith('Map downloaded as PNG', { id: 'toast-1' });
  });

  it('goes on in a hidden page, which draws no frames', async () => {
    await downloadMapPng(source);
    expect(frames).toHaveLength(1);
    expect(toast.success).toHaveBeenCalledWith('Map downloaded as PNG', { id: 'toast-1' });
  });
});
