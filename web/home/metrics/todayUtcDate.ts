/**
 * The day the metrics are asked for: today's date in UTC, as the service keys
 * its days, whatever the user's own time zone. Just after local midnight east
 * of UTC this is still the previous day.
 */
export function todayUtcDate(now: Date = new Date()): string {
  return now.toISOString().slice(0, 10);
}
