const STOP_WORDS = new Set(['channel']);

/**
 * Lower-cased words with their outer punctuation stripped. Only a-z and 0-9
 * survive at a word's ends, so "(React)," is "react" while "node.js" and
 * "don't" keep their inner marks.
 */
export function tokenizeForRanking(text: string): string[] {
  return text
    .toLowerCase()
    .split(/\s+/)
    .map((piece) => piece.replace(/^[^a-z0-9]+|[^a-z0-9]+$/g, ''))
    .filter((token) => token !== '' && !STOP_WORDS.has(token));
}
