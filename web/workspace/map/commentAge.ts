/**
 * A comment's age as the map's comment boxes show it: "42s", "5m", "3h",
 * "2d". Each unit is rounded from the rounded smaller one, so 89 s read "1m"
 * and 90 s "2m". Nothing for a time that is none.
 */
export function formatCommentAge(createdAt: string, now = Date.now()): string {
  const at = new Date(createdAt).getTime();
  if (Number.isNaN(at)) return '';
  const s = Math.round((now - at) / 1000);
  const m = Math.round(s / 60);
  const h = Math.round(m / 60);
  const d = Math.round(h / 24);
  if (s < 60) return `${s}s`;
  if (m < 60) return `${m}m`;
  if (h < 24) return `${h}h`;
  return `${d}d`;
}
