import type { Page } from 'playwright-core';
import { expect, inject } from 'vitest';
import { pageUrl } from './app';
import { standin, type StandinControls } from './standinControl';

// What the snapshot browser tests share: the fixture links, the page's
// screen-capture request played by an init script, and readings of the
// "Screenshot Preview" dialog's picture and of the uploads the stand-in took.

const S = inject('standinOrigin');

export const SNAPSHOT_LINKS = {
  quadrants: { title: 'Four quadrants', url: `${S}/snapshot-fixtures/quadrants.html` },
  refused: { title: 'A page that refuses', url: pageUrl('/fixtures/refused.html') },
  pdf: { title: 'Twelve pages', url: `${S}/snapshot-fixtures/twelve-pages.pdf` },
  cover: { title: 'A video with a placeholder cover', url: 'https://www.youtube.com/watch?v=cvrPlacehld' },
  coverless: { title: 'A video without covers', url: 'https://www.youtube.com/watch?v=noCovers001' },
};

export type DisplayMedia = 'refuses' | 'quadrants' | 'absent';

/**
 * Plays the browser's screen-capture request before the page's scripts run:
 * a refusal, a stream of a canvas painted in four quadrants, or no such
 * request at all, as `setDisplayMedia` last chose (a refusal at first). Each
 * request is counted in window.__displayMediaCalls.
 *
 * A capture looks for the request right after it has measured its target, on
 * every browser route, so each look records the size of the element then
 * marked as being captured (`captureBox`): the size the picture's proportions
 * come from, which a panel still sliding open makes differ from the one a
 * test could read before or after the capture.
 */
export async function stubDisplayMedia(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const w = window as unknown as { __displayMediaCalls: number; __displayMedia: string };
    w.__displayMediaCalls = 0;
    w.__displayMedia = 'refuses';
    const request = async () => {
      w.__displayMediaCalls++;
      if (w.__displayMedia === 'refuses') throw new DOMException('Permission denied', 'NotAllowedError');
      const canvas = document.createElement('canvas');
      canvas.width = window.innerWidth;
      canvas.height = window.innerHeight;
      const context = canvas.getContext('2d')!;
      const paint = () => {
        const [hw, hh] = [canvas.width / 2, canvas.height / 2];
        ['#e62828', '#28c83c', '#2850e6', '#f0dc28'].forEach((colour, i) => {
          context.fillStyle = colour;
          context.fillRect((i % 2) * hw, Math.floor(i / 2) * hh, hw, hh);
        });
      };
      paint();
      const timer = setInterval(paint, 30);
      const stream = canvas.captureStream(30);
      stream.getTracks()[0].addEventListener('ended', () => clearInterval(timer));
      return stream;
    };
    Object.defineProperty(navigator.mediaDevices, 'getDisplayMedia', {
      configurable: true,
      get: () => {
        const target = document.querySelector('.capturing-snapshot');
        if (target) {
          const { width, height } = target.getBoundingClientRect();
          (window as unknown as { __captureBox: { width: number; height: number } }).__captureBox = { width, height };
        }
        return w.__displayMedia === 'absent' ? undefined : request;
      },
    });
  });
}

export async function setDisplayMedia(page: Page, mode: DisplayMedia): Promise<void> {
  await page.evaluate((how) => {
    const w = window as unknown as { __displayMediaCalls: number; __displayMedia: string };
    w.__displayMedia = how;
    w.__displayMediaCalls = 0;
  }, mode);
}

/** The size of the target the last capture measured, as the screen-capture stub recorded it. */
export async function captureBox(page: Page): Promise<{ width: number; height: number }> {
  const box = await page.evaluate(() => (window as unknown as { __captureBox?: { width: number; height: number } }).__captureBox);
  if (!box) throw new Error('no capture has measured its target');
  return box;
}

export const displayMediaCalls = (page: Page) => page.evaluate(() => (window as unknown as { __displayMediaCalls: number }).__displayMediaCalls);

export const screenshotDialog = (page: Page) => page.getByRole('dialog', { name: 'Screenshot Preview' });

/** The dialog's picture: its natural size and the colours at points given in fractions of it. */
export async function dialogPicture(page: Page, points: [number, number][] = []) {
  const image = screenshotDialog(page).locator('img.screenshot-dialog-image');
  await expect.poll(() => image.evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth)).toBeGreaterThan(0);
  return image.evaluate((img: HTMLImageElement, at: [number, number][]) => {
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext('2d')!;
    context.drawImage(img, 0, 0);
    const pixels = at.map(([fx, fy]) => Array.from(context.getImageData(Math.floor(fx * canvas.width), Math.floor(fy * canvas.height), 1, 1).data.slice(0, 3)));
    return { width: img.naturalWidth, height: img.naturalHeight, pixels };
  }, points);
}

export interface UploadSummary {
  fields: Record<string, string>;
  contentType: string | null;
  size: number;
  width: number | null;
  height: number | null;
}

/** The uploads the stand-in has received (in a test's world when given one). */
export async function uploads(controls: Pick<StandinControls, 'control'> = standin): Promise<UploadSummary[]> {
  return (await controls.control('GET', 'uploads')).json() as Promise<UploadSummary[]>;
}

/** The colours of the last upload (or the one at `index`) at pixel points. */
export async function uploadPixels(
  points: [number, number][],
  index = -1,
  controls: Pick<StandinControls, 'control'> = standin,
): Promise<{ width: number; height: number; pixels: number[][] }> {
  return (await controls.control('POST', 'uploads/pixels', { index, points })).json() as Promise<{ width: number; height: number; pixels: number[][] }>;
}

/** Whether two colours are within `tolerance` on every channel. */
export function near(colour: number[], want: number[], tolerance = 40): boolean {
  return want.every((c, i) => Math.abs(colour[i] - c) <= tolerance);
}

/** Cover requests of a video answered 404, so it has no cover at all. */
export async function withoutCovers(videoId: string, controls: Pick<StandinControls, 'script'> = standin): Promise<void> {
  await controls.script(
    ['maxresdefault.jpg', 'hqdefault.jpg', 'mqdefault.jpg'].map((file) => ({ method: 'GET', path: `/thumbnails/vi/${videoId}/${file}`, status: 404, body: { error: 'Not found' } })),
  );
}

/**
 * Waits for a toast with this text. A dialog hides the rest of the page from
 * the accessibility tree, toasts included, so they are found by their text.
 */
export async function toastShown(page: Page, text: string): Promise<void> {
  const shown = () =>
    page.evaluate(() => [...document.querySelectorAll('[data-rht-toaster] [role="status"]')].map((el) => el.textContent?.trim() ?? ''));
  await expect.poll(shown, { timeout: 10_000 }).toContain(text);
}

/**
 * What stands between a test and the preview when a capture did not open
 * its dialog: the page's open modals (a closing one can still cover the
 * page, invisible), what has the focus, the "Screenshot" button and the
 * toasts. Logged with a failed test's screenshot.
 */
export function pageState(page: Page) {
  return page.evaluate(() => ({
    modals: [...document.querySelectorAll('.MuiModal-root')].map((m) => `${m.className} opacity ${getComputedStyle(m).opacity}`),
    focus: document.activeElement?.className ?? null,
    screenshotButton: [...document.querySelectorAll<HTMLButtonElement>('.content-preview-screenshot')].map((b) => `${b.textContent}${b.disabled ? ' (disabled)' : ''}`),
    toasts: [...document.querySelectorAll('[data-rht-toaster] [role="status"]')].map((t) => t.textContent),
    // What a click at the button's centre would reach.
    atButton: [...document.querySelectorAll('.content-preview-screenshot')].map((b) => {
      const box = b.getBoundingClientRect();
      const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
      return hit ? `${hit.tagName.toLowerCase()}.${hit.className}` : null;
    }),
    displayMediaCalls: (window as unknown as { __displayMediaCalls?: number }).__displayMediaCalls ?? null,
    marked: document.querySelectorAll('.capturing-snapshot').length,
    // A modal hides the rest of the page from assistive technology while it is open.
    hiddenFromAssistance: [...document.body.children].filter((el) => el.getAttribute('aria-hidden') === 'true').map((el) => `${el.tagName.toLowerCase()}#${el.id}.${el.className}`),
  }));
}
