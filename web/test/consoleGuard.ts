import { format } from 'node:util';
import { afterAll, afterEach, beforeEach, expect } from 'vitest';

interface Expectation {
  pattern: RegExp;
  seen: boolean;
}

const printError = console.error.bind(console);
let expectations: Expectation[] = [];
let unexpected: string[] = [];

function guardedError(...args: unknown[]): void {
  const message = format(...args);
  const expectation = expectations.find((e) => e.pattern.test(message));
  if (expectation) {
    expectation.seen = true;
    return;
  }
  unexpected.push(message);
  printError(...args);
}

/**
 * Declares that the running test logs an error matching `pattern` (React's
 * report of a caught rendering error, a failure the product logs on purpose):
 * it is kept out of the output, and the test fails if it never comes.
 */
export function expectConsoleError(pattern: RegExp): void {
  expectations.push({ pattern, seen: false });
}

function failOnUnexpected(when: string): void {
  const messages = unexpected;
  unexpected = [];
  if (messages.length === 0) return;
  const shown = messages.map((m) => `  - ${m.split('\n', 1)[0]}`).join('\n');
  throw new Error(
    `console.error was called ${when} (${messages.length}×); wait for the update that logs it, or declare it with expectConsoleError:\n${shown}`,
  );
}

/**
 * Fails every test that logs to console.error without declaring it: React's
 * act(...) warnings and its other complaints come that way, as do jsdom's
 * reports of what it does not implement. Installed afresh before each test,
 * so a spy a test left on console.error cannot hide the next test's errors.
 */
/** The part of the jsdom instance Vitest leaves on the global object that the guard uses. */
interface JsdomGlobal {
  jsdom?: { virtualConsole: { removeAllListeners(event: string): void; on(event: 'jsdomError', listener: (error: Error) => void): void } };
}

export function installConsoleGuard(): void {
  console.error = guardedError;
  // jsdom reports what it does not implement (a navigation, scrolling) on the
  // console it started with, which tells no test apart: bring it to the guard.
  const { jsdom } = globalThis as JsdomGlobal;
  jsdom?.virtualConsole.removeAllListeners('jsdomError');
  jsdom?.virtualConsole.on('jsdomError', (error) => console.error(`jsdom: ${error.message}`));
  beforeEach(() => {
    failOnUnexpected('between tests');
    console.error = guardedError;
  });
  // Registered before any test file's hooks, so it runs after them all (after
  // Testing Library's cleanup, whose unmounting can log too).
  afterEach(() => {
    const missed = expectations.filter((e) => !e.seen).map((e) => e.pattern);
    expectations = [];
    failOnUnexpected('during the test');
    expect(missed, 'expected console.error calls that never came').toEqual([]);
  });
  afterAll(() => failOnUnexpected('after the last test'));
}
