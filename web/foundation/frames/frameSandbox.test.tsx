import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { render } from '@testing-library/react';
import { useRef, type ReactNode } from 'react';
import { FRAME_SANDBOX, type FrameKind } from './frameSandbox';
import { useFrameSandbox } from './useFrameSandbox';

const web = join(import.meta.dirname, '../..');
const PRODUCT_FOLDERS = ['app', 'foundation', 'spaces', 'workspace', 'home', 'account'];
// Test doubles live beside what they stand in for; only tests load them.
const TEST_DOUBLES = ['workspace/player/fakeVideoPlayer.ts'];
const EMBED_LIBRARIES = ['react-social-media-embed', 'react-youtube'];

function productFiles(folder: string): string[] {
  return readdirSync(join(web, folder), { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name))
    .map((entry) => relative(web, join(entry.parentPath, entry.name)))
    .filter((file) => !TEST_DOUBLES.includes(file));
}

const sources = PRODUCT_FOLDERS.flatMap(productFiles).map((file) => ({ file, text: readFileSync(join(web, file), 'utf8') }));

/** The opening tag of every JSX frame in a source, up to its closing ">" outside braces and quotes. */
function frameTags(text: string): string[] {
  const tags: string[] = [];
  for (let start = text.indexOf('<iframe'); start >= 0; start = text.indexOf('<iframe', start + 1)) {
    let depth = 0;
    let quote: string | null = null;
    let end = start + '<iframe'.length;
    for (; end < text.length; end += 1) {
      const c = text[end];
      if (quote) {
        if (c === quote) quote = null;
      } else if (c === '{') depth += 1;
      else if (c === '}') depth -= 1;
      else if (depth === 0 && (c === '"' || c === "'")) quote = c;
      else if (depth === 0 && c === '>') break;
    }
    tags.push(text.slice(start, end + 1));
  }
  return tags;
}

// What each kind of frame may do; a kind, or a token, changes here first.
const TOKENS: Record<FrameKind, string[]> = {
  webPage: ['allow-same-origin', 'allow-scripts', 'allow-popups', 'allow-forms'],
  notesPage: ['allow-scripts', 'allow-popups', 'allow-same-origin', 'allow-forms'],
  quillPost: ['allow-same-origin', 'allow-scripts', 'allow-popups', 'allow-forms'],
  pdf: ['allow-scripts', 'allow-same-origin', 'allow-popups', 'allow-popups-to-escape-sandbox'],
  codeFile: ['allow-scripts', 'allow-same-origin', 'allow-popups', 'allow-popups-to-escape-sandbox'],
  document: ['allow-scripts', 'allow-same-origin', 'allow-popups', 'allow-popups-to-escape-sandbox'],
  guide: ['allow-scripts', 'allow-same-origin', 'allow-popups', 'allow-popups-to-escape-sandbox'],
  productDemo: ['allow-scripts', 'allow-same-origin', 'allow-presentation', 'allow-popups', 'allow-popups-to-escape-sandbox'],
  post: ['allow-scripts', 'allow-same-origin', 'allow-popups', 'allow-popups-to-escape-sandbox'],
  video: ['allow-scripts', 'allow-same-origin', 'allow-presentation', 'allow-popups', 'allow-popups-to-escape-sandbox'],
};

describe('the sandbox of every frame', () => {
  it.each(Object.entries(TOKENS))('%s frames get %j', (kind, tokens) => {
    expect(FRAME_SANDBOX[kind as FrameKind].split(' ')).toEqual(tokens);
  });

  it('names no kind outside the table, and lets no frame navigate the page or save files', () => {
    expect(Object.keys(FRAME_SANDBOX).sort()).toEqual(Object.keys(TOKENS).sort());
    for (const sandbox of Object.values(FRAME_SANDBOX)) expect(sandbox).not.toMatch(/allow-top-navigation|allow-downloads/);
  });

  it('is given to every frame of the product by its kind', () => {
    const frames = sources.flatMap(({ file, text }) => frameTags(text).map((tag) => ({ file, tag })));
    expect(frames.length).toBeGreaterThan(0);
    const unsandboxed = frames.filter(({ tag }) => {
      const kind = /\ssandbox=\{FRAME_SANDBOX\.(\w+)\}/.exec(tag)?.[1];
      return !kind || !(kind in TOKENS);
    });
    expect(unsandboxed).toEqual([]);
  });

  it('is given to the frames embed libraries and scripts make', () => {
    const makesFrames = sources.filter(({ text }) => /createElement\(\s*['"]iframe['"]\s*\)/.test(text));
    expect(makesFrames.map(({ file }) => file)).toEqual([]);
    const embedding = sources.filter(({ text }) => EMBED_LIBRARIES.some((library) => text.includes(`from '${library}'`)));
    expect(embedding.length).toBeGreaterThan(0);
    expect(embedding.filter(({ text }) => !text.includes('useFrameSandbox(')).map(({ file }) => file)).toEqual([]);
  });
});

// An embed library as the hook meets it: one frame in its markup, more added
// by its script later.
function Embed({ children }: { children?: ReactNode }) {
  const box = useRef<HTMLDivElement>(null);
  useFrameSandbox(box, 'post');
  return (
    <div ref={box}>
      <iframe title="drawn" src="https://posts.example/1" />
      {children}
    </div>
  );
}

describe('frames an embed library makes', () => {
  function navigations(frame: HTMLIFrameElement) {
    const seen: string[] = [];
    new MutationObserver((records) => records.forEach((r) => seen.push(r.attributeName!))).observe(frame, {
      attributeFilter: ['src', 'srcdoc'],
    });
    return seen;
  }

  it('get the kind’s sandbox, and a frame that started loading without it starts again under it', async () => {
    const { container } = render(<Embed />);
    const drawn = container.querySelector<HTMLIFrameElement>('iframe[title="drawn"]')!;
    expect(drawn.getAttribute('sandbox')).toBe(FRAME_SANDBOX.post);
    expect(drawn.getAttribute('src')).toBe('https://posts.example/1');

    const box = container.firstElementChild!;
    const late = document.createElement('iframe');
    late.srcdoc = '<p>post</p>';
    const wrapper = document.createElement('div');
    wrapper.append(late);
    const reloads = navigations(late);
    box.append(wrapper);
    await vi.waitFor(() => expect(reloads).toEqual(['srcdoc']));
    expect(late.getAttribute('sandbox')).toBe(FRAME_SANDBOX.post);
  });

  it('keep getting it when the component shows its box again', async () => {
    // As a card's video does: its thumbnail in place of the box, then a new box.
    function Picture({ shown }: { shown: boolean }) {
      const box = useRef<HTMLDivElement>(null);
      useFrameSandbox(box, 'video');
      return shown ? <div ref={box} className="box" /> : <p>thumbnail</p>;
    }
    const { container, rerender } = render(<Picture shown />);
    rerender(<Picture shown={false} />);
    rerender(<Picture shown />);
    const late = document.createElement('iframe');
    container.querySelector('.box')!.append(late);
    await vi.waitFor(() => expect(late.getAttribute('sandbox')).toBe(FRAME_SANDBOX.video));
  });
});
