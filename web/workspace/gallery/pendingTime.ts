/** A mark's moment as minutes and two-digit seconds: 0 → "0:00", 75.9 → "1:15". */
export function pendingTime(seconds: number): string {
  const minutes = Math.floor(seconds / 60);
  const rest = Math.floor(seconds % 60);
  return `${minutes}:${String(rest).padStart(2, '0')}`;
}
