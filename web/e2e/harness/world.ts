import { chromium, type Browser, type BrowserContext } from 'playwright-core';
import { inject, onTestFinished } from 'vitest';
import { analysisRunsOf } from './analysisRuns';
import { pageUrl } from './app';
import { newTestContext, RequestWatch, type OpenedPage, type PageOptions } from './browser';
import { standin, standinControls, type StandinControls } from './standinControl';

// Each browser test works in a world of its own: a fresh copy of the
// stand-in's whole state (accounts, sample data, scripts, request log), made
// when the test asks and deleted when it ends, with every page of the test
// in a fresh context of its own that names the world on each request. No
// test sees another's data, scripts or requests, whichever file ran before.

/** An account of the stand-in's sample data (or one a test signed up). */
export interface Person {
  email: string;
  name: string;
}

export interface AppOptions extends Omit<PageOptions, 'forWholeFile'> {
  /** The account the page opens signed in as, without the sign-in form; signed out when absent. */
  as?: Person;
  /** The address the page opens at (e.g. "/spaces"); an empty tab when absent. */
  path?: string;
}

export interface OpenedApp extends OpenedPage {
  /** The world the page works in: its controls, and more pages in it. */
  world: World;
}

export interface World extends StandinControls {
  /** The world's id, as its requests name it. */
  id: string;
  /** The world's scripted analysis runs. */
  analysisRuns: ReturnType<typeof analysisRunsOf>;
  /** Opens a page in a fresh context of this world, closed when the test ends. */
  open(options?: AppOptions): Promise<OpenedApp>;
}

let connection: Promise<Browser> | undefined;

/** The test run's chromium, connected to once per file. */
function browser(): Promise<Browser> {
  connection ??= chromium.connect(inject('browserEndpoint'));
  return connection;
}

/** Lets the file's connection to chromium go; the file set-up calls it after the file's last test. */
export async function disconnectBrowser(): Promise<void> {
  const connected = connection;
  connection = undefined;
  await (await connected)?.close();
}

/**
 * A fresh world for the running test (call it inside a test or its
 * beforeEach): at the test's end its pages' contexts close, the requests
 * still on their way are reported if the test failed, and the world is
 * deleted, so a late call of the test's can land nowhere else.
 */
export async function newWorld(): Promise<World> {
  const { world: id } = (await (await standin.control('POST', 'worlds')).json()) as { world: string };
  const controls = standinControls(id);
  const contexts: BrowserContext[] = [];
  const requests = new RequestWatch();
  onTestFinished(async ({ task }) => {
    if (task.result?.state === 'fail') {
      const received = (await controls.requests()).slice(-15).map((r) => `  ${r.at} ${r.method} ${r.url.slice(0, 160)} as ${r.account ?? 'nobody'}${r.answeredAt ? '' : ' (unanswered)'}`);
      console.log(`requests at the failure of "${task.name}":\n${requests.report()}\n  the last the stand-in received in the test's world:\n${received.join('\n')}`);
    }
    await Promise.all(contexts.map((context) => context.close()));
    await standin.control('DELETE', `worlds/${id}`);
  });

  const world: World = {
    ...controls,
    id,
    analysisRuns: analysisRunsOf(controls),
    async open(options: AppOptions = {}) {
      const { as, path, ...pageOptions } = options;
      const refreshToken = as ? (await controls.signedInSession(as.email)).refreshToken : undefined;
      const opened = await newTestContext(await browser(), pageOptions, { id, refreshToken });
      contexts.push(opened.context);
      requests.watch(opened.context);
      if (path !== undefined) await opened.page.goto(pageUrl(path));
      return { ...opened, world };
    },
  };
  return world;
}

/** A page in a world of its own: the usual start of a browser test. */
export async function openApp(options: AppOptions = {}): Promise<OpenedApp> {
  return (await newWorld()).open(options);
}
