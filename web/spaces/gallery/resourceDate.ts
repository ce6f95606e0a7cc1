import type { Resource } from '../../foundation/records';
import type { PreviewMetadata } from './previewMetadata';

const localDate = new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric', year: 'numeric' });
const calendarDate = new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric', year: 'numeric', timeZone: 'UTC' });

// Numbers below this are Unix seconds, above it milliseconds: 1e11 seconds
// lie in the year 5138, 1e11 milliseconds in 1973.
const SECONDS_LIMIT = 1e11;

/**
 * A date of the service or the video site as "Jan 5, 2025". Calendar dates
 * ("20250105", "2025-01-05") show that day wherever the viewer is; instants
 * show in the viewer's time zone. Anything unreadable shows nothing.
 */
export function formatResourceDate(value: unknown): string | null {
  if (typeof value === 'number') {
    if (!Number.isFinite(value)) return null;
    return localDate.format(new Date(value < SECONDS_LIMIT ? value * 1000 : value));
  }
  if (typeof value !== 'string' || value.trim() === '') return null;
  const text = value.trim();
  const calendar = /^(\d{4})-?(\d{2})-?(\d{2})$/.exec(text);
  if (calendar) {
    const [, year, month, day] = calendar.map(Number);
    const date = new Date(Date.UTC(year, month - 1, day));
    return date.getUTCMonth() === month - 1 ? calendarDate.format(date) : null;
  }
  const time = Date.parse(text);
  return Number.isNaN(time) ? null : localDate.format(new Date(time));
}

/** The date a card or row shows: the metadata's own `date` when it has one, else the preview's. */
export function resourceDisplayDate(resource: Resource, preview: PreviewMetadata): string | null {
  const own: unknown = resource.metadata?.date;
  if (typeof own === 'string' || typeof own === 'number') return formatResourceDate(own);
  return formatResourceDate(preview.date);
}
