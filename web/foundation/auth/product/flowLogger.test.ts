import { afterEach, describe, expect, it, vi } from 'vitest';
import { flowLogger } from './flowLogger';

afterEach(() => vi.restoreAllMocks());

describe("the sign-in flow's log", () => {
  it.each([
    ['its configuration could not be fetched', ['Cannot get config file', 'Make sure that your projectId & flowId are correct', new Error()], true],
    ['none of its scripts loaded', [new Error('All scripts failed to load')], true],
    ['one of its fallback addresses failed', ['Error fetching URL https://static.example/config.json [Failed to fetch]'], false],
    ['a failed sign-in step', ['Error in sdk flow next function', new Error('Wrong code')], false],
  ])('reports an unreachable service only when %s', (_case, parts, unreachable) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const onCannotLoad = vi.fn();
    flowLogger(onCannotLoad).error(...parts);
    expect(onCannotLoad).toHaveBeenCalledTimes(unreachable ? 1 : 0);
    expect(console.error).toHaveBeenCalledWith('[Descope]', ...parts);
  });
});
