import { settings } from '../../foundation/config';

const LOCAL_DATE_TIME = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2}))?)?$/;

/**
 * A "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]" setting as that moment in local
 * time. Built from its parts: `new Date("2025-12-31")` would read the date as
 * UTC midnight and move the end by the zone's offset. A date alone ends at the
 * last second of that day; a text of another shape is refused at start-up
 * rather than silently ending the offer.
 */
export function localEndOf(text: string): Date {
  const parts = LOCAL_DATE_TIME.exec(text.trim());
  if (!parts) throw new Error(`Not a local date and time: ${JSON.stringify(text)}`);
  const [year, month, day] = [Number(parts[1]), Number(parts[2]), Number(parts[3])];
  const [hours, minutes, seconds] = parts[4] === undefined ? [23, 59, 59] : [Number(parts[4]), Number(parts[5]), Number(parts[6] ?? 0)];
  const end = new Date(year, month - 1, day, hours, minutes, seconds);
  if (end.getMonth() !== month - 1 || end.getDate() !== day) throw new Error(`No such date: ${JSON.stringify(text)}`);
  return end;
}

const promoWindowEnd = localEndOf(settings.promoWindowEndsAt);
const chatOfferEnd = localEndOf(settings.chatOfferEndsAt);

/** Whether the yearly Pro price is still halved with the discount code: at or before the window's last second. */
export function isPromoWindowOpen(now: Date = new Date(), end: Date = promoWindowEnd): boolean {
  return now.getTime() <= end.getTime();
}

/**
 * Whether the chat still names the discount code above the personal plans.
 * It runs a year past the price window, so through that year the chat offers
 * a code that the grid no longer applies: both ends are settings.
 */
export function isChatOfferOpen(now: Date = new Date(), end: Date = chatOfferEnd): boolean {
  return now.getTime() <= end.getTime();
}
