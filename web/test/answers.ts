import { act } from '@testing-library/react';
import { expect } from 'vitest';

/**
 * Lets the mocked service's answers arrive and what follows them run, while
 * faked timers stand still, until `done` holds. Each turn yields to the event
 * loop once (setImmediate, which the tests' fake timers leave alone); the
 * bound counts turns, not time, so a busy machine needs no more of them.
 */
export async function untilAnswered(done: () => boolean, turns = 100): Promise<void> {
  for (let turn = 0; turn < turns && !done(); turn += 1) {
    await act(() => new Promise<void>((resolve) => setImmediate(resolve)));
  }
  expect(done(), 'the awaited answer never came').toBe(true);
}

/**
 * Waits, inside act, until a call the page made has settled and everything
 * its settling set off without waiting again has run: for the checks that
 * something did not happen once an answer was in.
 */
export async function afterSettling(call: unknown): Promise<void> {
  await act(async () => {
    await Promise.resolve(call).then(
      () => undefined,
      () => undefined,
    );
    await new Promise<void>((resolve) => setImmediate(resolve));
  });
}
