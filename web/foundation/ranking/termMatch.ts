/** Insertions, deletions and substitutions each cost 1. */
function editDistance(a: string, b: string): number {
  const table: number[][] = Array.from({ length: a.length + 1 }, (_, i) =>
    Array.from({ length: b.length + 1 }, (_, j) => (i === 0 ? j : j === 0 ? i : 0)),
  );
  for (let i = 1; i <= a.length; i += 1) {
    for (let j = 1; j <= b.length; j += 1) {
      const substitution = table[i - 1][j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1);
      table[i][j] = Math.min(table[i - 1][j] + 1, table[i][j - 1] + 1, substitution);
    }
  }
  return table[a.length][b.length];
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
  if (term.length <= 4 && tokens.some((token) => editDistance(term, token) <= 1)) return 0.3;
  return 0;
}
