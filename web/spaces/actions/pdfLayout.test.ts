// @vitest-environment node
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { jsPDF } from 'jspdf';
import type { QuestionAnalysis } from '../../foundation/records';
import { mapDocument, mapPictureRoom, questionsDocument } from './pdfLayout';
import { pagePictureScale, pictureScale, PRINT_PIXELS_PER_MM } from './pictureLimits';

const MM = 72 / 25.4;
const head = { title: 'Talk', link: 'https://a.test/talk', productWebUrl: 'https://brambleworth.app' };

interface Word {
  page: number;
  text: string;
  xMin: number;
  xMax: number;
  yMax: number;
}

let folder = '';
beforeAll(() => {
  folder = mkdtempSync(join(tmpdir(), 'pdf-layout-'));
});
afterAll(() => rmSync(folder, { recursive: true, force: true }));

function written(doc: jsPDF, name: string): string {
  const file = join(folder, name);
  writeFileSync(file, Buffer.from(doc.output('arraybuffer')));
  return file;
}

/** Every word with its box in millimetres from the page's top left, as pdftotext reads it. */
function words(file: string): Word[] {
  const html = execFileSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8' });
  const found: Word[] = [];
  let page = 0;
  for (const line of html.split('\n')) {
    if (line.includes('<page ')) page += 1;
    const word = /<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/.exec(line);
    if (word) found.push({ page, text: word[4], xMin: Number(word[1]) / MM, xMax: Number(word[2]) / MM, yMax: Number(word[3]) / MM });
  }
  return found;
}

const fiveQuestions = (prefix: string) =>
  Array.from({ length: 13 }, (_, i) => ({ id: `${prefix}${i}`, text: `${prefix} question ${i} ${'with a longer text '.repeat(4)}`, timestamp: '00:01', reasoning: 'Why it matters' }));

const questions: QuestionAnalysis = {
  bigQuestions: fiveQuestions('Big'),
  supportingQuestions: fiveQuestions('Support'),
  followUpQuestions: fiveQuestions('Follow'),
  missingQuestions: fiveQuestions('Missing'),
  confusions: fiveQuestions('Confused'),
};

describe('the questions document', () => {
  it('lays out A4 pages, each with its footer in place', () => {
    const file = written(questionsDocument(head, questions), 'questions.pdf');
    const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
    expect(info).toMatch(/Page size:\s+595\.28 x 841\.89 pts \(A4\)/);
    const pages = Number(/Pages:\s+(\d+)/.exec(info)?.[1]);
    expect(pages).toBe(5);
    const all = words(file);
    for (let page = 1; page <= pages; page += 1) {
      const onPage = all.filter((w) => w.page === page);
      const of = onPage.findIndex((w, i) => w.text === 'Page' && onPage[i + 2]?.text === 'of' && onPage[i + 1]?.text === String(page));
      expect(of).toBeGreaterThanOrEqual(0);
      const last = onPage[of + 3];
      expect(last.text).toBe(String(pages));
      expect(last.xMax).toBeCloseTo(190, 0);
      const powered = onPage.find((w) => w.text === 'powered');
      expect(powered?.xMin).toBeCloseTo(20, 0);
      // The baseline sits 10 mm above the bottom; a word's box ends just below it.
      expect(powered!.yMax).toBeGreaterThan(286);
      expect(powered!.yMax).toBeLessThan(289);
      // Nothing but the footer below the last line the body may use.
      expect(onPage.filter((w) => w.yMax > 280).every((w) => w.yMax > 286)).toBe(true);
    }
    const bullets = all.filter((w) => w.text === '•');
    expect(bullets.length).toBe(65);
    for (const bullet of bullets) expect(bullet.xMin).toBeCloseTo(25, 0);
  });

  it('outlines its boxes 15 mm from the left, 180 mm wide', () => {
    const boxes = [...questionsDocument(head, questions).output().matchAll(/(-?[\d.]+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) re/g)];
    // One box per category, and one more piece for each page a box continues on.
    expect(boxes.length).toBeGreaterThanOrEqual(5);
    for (const [, x, , width] of boxes) {
      expect(Number(x) / MM).toBeCloseTo(15, 1);
      expect(Number(width) / MM).toBeCloseTo(180, 1);
    }
  });
});

describe('the map document', () => {
  const png =
    'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==';

  /** The picture's place on the page in millimetres: its left edge, its bottom from the page's top, its width and height. */
  function placed(width: number, height: number) {
    const image = /([\d.]+) 0 0 ([\d.]+) ([\d.]+) ([\d.]+) cm\s*\/I\d+ Do/.exec(mapDocument(head, { dataUrl: png, width, height }).output());
    expect(image).not.toBeNull();
    const [, w, h, x, yFromBottom] = image!.map(Number);
    return { x: x / MM, bottom: 297 - yFromBottom / MM, width: w / MM, height: h / MM };
  }

  it('fits a large picture within the text width and above the footer', () => {
    const picture = placed(4000, 3000);
    expect(picture.x).toBeCloseTo(20, 1);
    expect(picture.width).toBeLessThanOrEqual(170.01);
    expect(picture.bottom).toBeLessThanOrEqual(267.01);
    expect(picture.height).toBeGreaterThan(0);
  });

  it.each([
    ['as wide as the text', 1090, 1167],
    ['as long as the room', 1137, 40_000],
  ])('places a map drawn for its room %s as the saved picture would be', (_, width, height) => {
    const scale = pagePictureScale(width, height, mapPictureRoom(head))!;
    const saved = pictureScale(width, height)!;
    expect(scale).toBeLessThan(saved);
    const forPage = placed(Math.round(width * scale), Math.round(height * scale));
    const asSaved = placed(Math.round(width * saved), Math.round(height * saved));
    for (const side of ['x', 'bottom', 'width', 'height'] as const) expect(forPage[side]).toBeCloseTo(asSaved[side], 0);
    // 300 pixels to the inch of what it fills.
    expect(Math.max(Math.round(width * scale) / forPage.width, Math.round(height * scale) / forPage.height)).toBeCloseTo(PRINT_PIXELS_PER_MM, 1);
  });
});
