import { describe, expect, it } from 'vitest';
import { formatTimestampLabel, parseTimestampSeconds } from './timestamps';

describe('parseTimestampSeconds', () => {
  it.each([
    ['(1:05) x', 65],
    ['0:00', null],
    ['(0:00) the opening', null],
    ['  (1:02:03)', 3723],
    ['123:45', 7425],
    ['[07:12] The loss measures how wrong we are', 432],
    ['abc', null],
    ['at 1:05', null],
    ['1:5', null],
    ['', null],
    ['   ', null],
    [undefined, null],
  ])('%j gives %j', (text, seconds) => {
    expect(parseTimestampSeconds(text)).toBe(seconds);
  });
});

describe('formatTimestampLabel', () => {
  it.each([
    ['(1:02:03)', '(01:02:03)'],
    ['(5:07)', '(05:07)'],
    ['[13:05]', '(13:05)'],
    ['0:00', '(00:00)'],
    ['', ''],
    ['soon', ''],
  ])('%j gives %j', (text, label) => {
    expect(formatTimestampLabel(text)).toBe(label);
  });
});
