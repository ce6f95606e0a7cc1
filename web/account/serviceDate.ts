// Dates as the service sends them (date-times, or plain dates), shown in the
// user's own time zone. A plain "2026-03-05" means that calendar day, not UTC
// midnight, which west of Greenwich would show as the day before.
const PLAIN_DATE = /^(\d{4})-(\d{2})-(\d{2})$/;

function parseServiceDate(value: string | null | undefined): Date | null {
  if (!value) return null;
  const plain = PLAIN_DATE.exec(value);
  if (!plain) {
    const date = new Date(value);
    return Number.isNaN(date.getTime()) ? null : date;
  }
  const [year, month, day] = plain.slice(1).map(Number);
  const date = new Date(year, month - 1, day);
  // "2026-02-30" would otherwise roll over into March.
  return date.getMonth() === month - 1 && date.getDate() === day ? date : null;
}

/** "March 5, 2026"; an unreadable or missing date shows nothing rather than "Invalid Date". */
export function longUsDate(value: string | null | undefined): string {
  return parseServiceDate(value)?.toLocaleDateString('en-US', { month: 'long', day: 'numeric', year: 'numeric' }) ?? '';
}

/** The date in the web view's own locale; nothing for an unreadable one. */
export function localeDate(value: string | null | undefined): string {
  return parseServiceDate(value)?.toLocaleDateString() ?? '';
}
