import { afterEach, describe, expect, it } from 'vitest';
import { isChatOfferOpen, isPromoWindowOpen, localEndOf } from './promo';

describe('the offer windows', () => {
  const zoneAtStart = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zoneAtStart;
  });

  it.each(['America/Los_Angeles', 'Pacific/Kiritimati', 'UTC'])('end at the last second of the local day in %s', (zone) => {
    process.env.TZ = zone;
    const end = localEndOf('2025-12-31T23:59:59');
    expect(isPromoWindowOpen(new Date(2025, 11, 31, 23, 59, 59), end)).toBe(true);
    expect(isPromoWindowOpen(new Date(2026, 0, 1, 0, 0, 0), end)).toBe(false);
    expect([end.getFullYear(), end.getMonth(), end.getDate(), end.getHours(), end.getMinutes(), end.getSeconds()]).toEqual([
      2025, 11, 31, 23, 59, 59,
    ]);
    // A date alone is read as the end of that local day, not as UTC midnight.
    expect(localEndOf('2025-12-31').getTime()).toBe(end.getTime());
  });

  it('keeps the chat offer a year past the price window by default', () => {
    expect(isPromoWindowOpen(new Date(2025, 5, 1))).toBe(true);
    expect(isPromoWindowOpen(new Date(2026, 5, 1))).toBe(false);
    expect(isChatOfferOpen(new Date(2026, 5, 1))).toBe(true);
    expect(isChatOfferOpen(new Date(2026, 11, 31, 23, 59, 59))).toBe(true);
    expect(isChatOfferOpen(new Date(2027, 0, 1))).toBe(false);
  });

  it.each(['', 'soon', '2025-02-30', '2025-12-31T23:59:59Z', '31/12/2025'])('refuses the setting %j', (text) => {
    expect(() => localEndOf(text)).toThrow();
  });
});
