/** A message id: random base-36 digits, then the current time in milliseconds in base 36. */
export function makeMessageId(): string {
  return Math.random().toString(36).slice(2) + Date.now().toString(36);
}
