/**
 * Whether one edit (an insertion, a deletion or a substitution) or none turns
 * `a` into `b`. Walks both once: ranking calls this for every short keyword
 * against every word of every space, so it builds no distance table.
 */
function withinOneEdit(a: string, b: string): boolean {
  if (Math.abs(a.length - b.length) > 1) return false;
  const [shorter, longer] = a.length <= b.length ? [a, b] : [b, a];
  let i = 0;
  while (i < shorter.length && shorter[i] === longer[i]) i += 1;
  if (i === shorter.length) return true;
  // Past the first difference the rest must match: after one substitution
  // when the lengths are equal, after one insertion into the shorter otherwise.
  const skip = shorter.length === longer.length ? 1 : 0;
  return shorter.slice(i + skip) === longer.slice(i + 1);
}

/**
 * How well one lower-case keyword term matches a token list: 1 for an equal
 * token, 0.5 for a substring either way (a token inside the term only from 4
 * characters on), 0.3 for a short term one edit away, else 0. A blank term
 * matches nothing, or it would sit inside every token.
 */
export function termMatchScore(term: string, tokens: readonly string[]): number {
  if (tokens.length === 0 || term.trim() === '') return 0;
  if (tokens.includes(term)) return 1;
  if (tokens.some((token) => token.includes(term) || (token.length >= 4 && term.includes(token)))) return 0.5;
  if (term.length <= 4 && tokens.some((token) => withinOneEdit(term, token))) return 0.3;
  return 0;
}
