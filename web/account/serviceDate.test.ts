import { describe, expect, it } from 'vitest';
import { localeDate, longUsDate } from './serviceDate';

describe('service dates', () => {
  it.each([
    ['a plain date, as that calendar day', '2026-03-05', 'March 5, 2026'],
    ['a local date-time', '2026-12-31T23:30:00', 'December 31, 2026'],
    ['an unreadable date', 'soon', ''],
    ['an impossible plain date', '2026-02-30', ''],
    ['no date', undefined, ''],
  ])('show %s in the long US form', (_label, value, shown) => {
    expect(longUsDate(value)).toBe(shown);
  });

  it("show the day in the web view's locale, and nothing for an unreadable one", () => {
    expect(localeDate('2026-03-05')).toBe(new Date(2026, 2, 5).toLocaleDateString());
    expect(localeDate('Invalid')).toBe('');
  });
});
