import { join } from 'node:path';
import { chromium, type Browser, type BrowserContext, type Page, type Request } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, inject } from 'vitest';
import { REFRESH_TOKEN_KEY } from '../../foundation/auth/standin/standinSession';
import { worldHeaders } from './standinControl';

const supportStandinDir = join(import.meta.dirname, '../../foundation/support/standin');

export interface SupportCall {
  method: string;
  args: Record<string, unknown>;
}

export interface SupportStandinOptions {
  launcher?: boolean;
  frameInBody?: boolean;
}

export interface PageOptions {
  /** Installs a controllable clock before anything runs in the page; it runs on until paused (see pauseClock). */
  clock?: boolean;
  /** Lays out the support stand-in differently. */
  support?: SupportStandinOptions;
  /** Pretends to be inside the desktop shell: its opener answers as asked. */
  shell?: 'opens' | 'refuses';
  /** Keeps the page for every test of the file rather than closing it after this test. */
  forWholeFile?: boolean;
  /** The page's time zone (an IANA name such as "Asia/Tokyo"); the machine's own when absent. */
  timezoneId?: string;
}

export interface OpenedPage {
  context: BrowserContext;
  page: Page;
  /** Uncaught errors and console errors seen in the page. */
  errors: string[];
}

const LOOPBACK_HOSTS = new Set(['localhost', '127.0.0.1', '[::1]']);

/** Whether a navigation is a tab's own; a new tab's first one comes before its frame exists. */
function isTopFrame(request: Request): boolean {
  try {
    return request.frame().parentFrame() === null;
  } catch {
    return true;
  }
}

/**
 * Nothing a page loads may leave the machine: embeds, pictures and scripts of
 * other hosts are refused, so cards and players take their offline fallbacks.
 * A page's own navigation to an outside link goes on, so the opener tests see
 * the address the page asked for (and fail to load it, having no network).
 */
async function refuseOffLoopback(context: BrowserContext): Promise<void> {
  await context.route(
    (url) => !LOOPBACK_HOSTS.has(url.hostname) && url.protocol !== 'data:' && url.protocol !== 'blob:',
    (route) => {
      const request = route.request();
      const topLevel = request.isNavigationRequest() && isTopFrame(request);
      return topLevel ? route.continue() : route.abort('blockedbyclient');
    },
  );
}

/**
 * The requests of a test's pages that are still on their way, and the
 * slowest answered ones: when a test fails waiting for the page, they tell a
 * page held up by a server from one that never asked.
 */
export class RequestWatch {
  private readonly started = new Map<Request, number>();
  private readonly answered: { line: string; ms: number }[] = [];

  watch(context: BrowserContext) {
    const mine = new Set<Request>();
    context.on('request', (request) => {
      mine.add(request);
      this.started.set(request, Date.now());
    });
    context.on('close', () => mine.forEach((request) => this.started.delete(request)));
    const ended = (request: Request, how: string) => {
      const start = this.started.get(request);
      if (start === undefined) return;
      mine.delete(request);
      this.started.delete(request);
      const ms = Date.now() - start;
      this.answered.push({ line: `${how} ${request.method()} ${request.url().slice(0, 160)} after ${ms} ms`, ms });
      this.answered.sort((a, b) => b.ms - a.ms).splice(10);
    };
    context.on('requestfinished', (request) => ended(request, 'answered'));
    context.on('requestfailed', (request) => ended(request, `failed (${request.failure()?.errorText ?? 'no reason'})`));
  }

  /** A new test: only its own answers count among the slowest. */
  restart() {
    this.answered.length = 0;
  }

  report(): string {
    const now = Date.now();
    const pending = [...this.started].map(([request, start]) => `  pending ${request.method()} ${request.url().slice(0, 160)} for ${now - start} ms`);
    const slowest = this.answered.map(({ line }) => `  ${line}`);
    return [...(pending.length ? pending : ['  none pending']), '  slowest answered:', ...slowest].join('\n');
  }
}

/** Where a context's pages stand with the stand-in: the world their requests name, and a sign-in stored before the page's first script. */
export interface ContextWorld {
  id: string;
  /** The refresh token the sign-in page would have stored, written into the page origin's storage. */
  refreshToken?: string;
}

/**
 * Stores the refresh token where the sign-in page keeps it, before the first
 * script of the page origin's first document runs, and only there: a
 * sign-out followed by a reload stays signed out. (A context's storage state
 * would do the same at the cost of a page load of its own.)
 */
async function storeSignIn(page: Page, refreshToken: string): Promise<void> {
  const origin = inject('pageOrigin');
  const store = await page.context().addInitScript(
    ({ origin, key, token }) => {
      if (location.origin === origin && window === window.top) localStorage.setItem(key, token);
    },
    { origin, key: REFRESH_TOKEN_KEY, token: refreshToken },
  );
  let stored = false;
  page.on('framenavigated', (frame) => {
    if (stored || frame !== page.mainFrame() || new URL(frame.url()).origin !== origin) return;
    stored = true;
    void store.dispose();
  });
}

/**
 * A fresh context (storage, cookies) and its page. The support vendor's
 * loader and frame are served by the stand-in files in
 * foundation/support/standin. In a world, every request to the stand-in
 * names it: the header is added after the browser's CORS checks, so the
 * page's requests stay as simple as they are.
 */
export async function newTestContext(browser: Browser, options: PageOptions = {}, world?: ContextWorld): Promise<OpenedPage> {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 800 },
    permissions: ['clipboard-read', 'clipboard-write'],
    timezoneId: options.timezoneId,
  });
  if (world) {
    const standinOrigin = inject('standinOrigin');
    const header = worldHeaders(world.id);
    await context.route(
      (url) => url.origin === standinOrigin,
      (route) => route.continue({ headers: { ...route.request().headers(), ...header } }),
    );
  }
  await refuseOffLoopback(context);
  await context.route('**/__standin/support/loader.js', (route) =>
    route.fulfill({ path: join(supportStandinDir, 'loader.js'), contentType: 'text/javascript' }),
  );
  await context.route('**/__standin/support/frame.html', (route) =>
    route.fulfill({ path: join(supportStandinDir, 'frame.html'), contentType: 'text/html' }),
  );
  if (options.support) {
    await context.addInitScript((support) => {
      (globalThis as unknown as { __supportStandin: unknown }).__supportStandin = support;
    }, options.support);
  }
  if (options.shell) {
    await context.addInitScript((mode) => {
      const calls: unknown[] = [];
      (globalThis as unknown as Record<string, unknown>).__shellCalls = calls;
      (globalThis as unknown as Record<string, unknown>).__BRAMBLEWORTH__ = {
        invoke: (command: string, args: unknown) => {
          calls.push({ command, args });
          return mode === 'opens' ? Promise.resolve(null) : Promise.reject('Not allowed to open url');
        },
      };
    }, options.shell);
  }
  const page = await context.newPage();
  if (world?.refreshToken) await storeSignIn(page, world.refreshToken);
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  if (options.clock) await page.clock.install();
  return { context, page, errors };
}

/**
 * One browser for a test file, a fresh context for each page, all in the
 * stand-in's default world, which the files of a shard share.
 */
export function chromiumPages() {
  let browser: Browser;
  const contexts: BrowserContext[] = [];
  const fileContexts: BrowserContext[] = [];
  const requests = new RequestWatch();

  beforeAll(async () => {
    browser = await chromium.connect(inject('browserEndpoint'));
  });
  beforeEach(() => requests.restart());
  afterEach(async (context) => {
    if (context.task.result?.state === 'fail') console.log(`requests at the failure of "${context.task.name}":\n${requests.report()}`);
    await Promise.all(contexts.splice(0).map((context) => context.close()));
  });
  afterAll(async () => {
    await Promise.all(fileContexts.splice(0).map((context) => context.close()));
    await browser?.close();
  });

  return async function openPage(options: PageOptions = {}): Promise<OpenedPage> {
    const opened = await newTestContext(browser, options);
    (options.forWholeFile ? fileContexts : contexts).push(opened.context);
    requests.watch(opened.context);
    return opened;
  };
}

export async function supportCalls(page: Page): Promise<SupportCall[]> {
  return page.evaluate(() => (globalThis as unknown as { __supportCalls?: SupportCall[] }).__supportCalls ?? []);
}

/**
 * Stops the page's installed clock `ahead` ms past its current time; from
 * then on its timers move only with page.clock.runFor. Timers that fall due
 * before the pause fire once as the clock jumps there, so a test with a timer
 * already running asks for a shorter lead. The clock runs on while the pause
 * travels to the page, and a busy machine can take over a second for that: a
 * pause that arrives in the page's past is asked for again from its new time.
 */
export async function pauseClock(page: Page, ahead = 10_000): Promise<void> {
  for (;;) {
    const now = await page.evaluate(() => Date.now());
    try {
      await page.clock.pauseAt(now + ahead);
      return;
    } catch (error) {
      if (!String(error).includes('Cannot fast-forward to the past')) throw error;
    }
  }
}
