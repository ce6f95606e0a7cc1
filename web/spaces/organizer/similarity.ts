import type { Space } from '../../foundation/records';

/** The edit distance of two texts, each insertion, deletion and substitution costing 1. */
export function levenshteinDistance(a: string, b: string): number {
  if (a.length < b.length) [a, b] = [b, a];
  let previous = Array.from({ length: b.length + 1 }, (_, j) => j);
  let current = new Array<number>(b.length + 1);
  for (let i = 1; i <= a.length; i += 1) {
    current[0] = i;
    const ca = a.charCodeAt(i - 1);
    for (let j = 1; j <= b.length; j += 1) {
      const substitution = previous[j - 1] + (ca === b.charCodeAt(j - 1) ? 0 : 1);
      current[j] = Math.min(previous[j] + 1, current[j - 1] + 1, substitution);
    }
    [previous, current] = [current, previous];
  }
  return previous[b.length];
}

function words(text: string): string[] {
  return text.toLowerCase().split(/\s+/).filter(Boolean);
}

/**
 * How well a title answers a query, from 0 to 1: mostly the share of query
 * words found in or around title words, a little the share found exactly. A
 * single short word (up to 3 characters) cannot be matched by words, so it is
 * compared with the whole title by edit distance instead.
 */
export function scoreTitleSimilarity(query: string, title: string): number {
  const queryWords = words(query);
  if (queryWords.length === 0) return 0;
  if (queryWords.length === 1 && queryWords[0].length <= 3) {
    const [longer, shorter] = query.length > title.length ? [query, title] : [title, query];
    if (longer.length === 0) return 1;
    return (longer.length - levenshteinDistance(longer.toLowerCase(), shorter.toLowerCase())) / longer.length;
  }
  const titleWords = words(title);
  let exact = 0;
  let partial = 0;
  for (const word of queryWords) {
    if (titleWords.includes(word)) {
      exact += 1;
      partial += 1;
    } else if (titleWords.some((t) => t.includes(word) || word.includes(t))) {
      partial += 1;
    }
  }
  return (0.8 * partial) / queryWords.length + (0.2 * exact) / queryWords.length;
}

const SIMILARITY_THRESHOLD = 0.35;
const MAX_SUGGESTIONS = 3;

/**
 * The spaces to propose for a name: the best three scoring above the
 * threshold (ties keep the list's order), else the first three whose title
 * starts with the name or holds it as a word. A space without a title makes
 * the whole search give nothing.
 */
export function findSimilarSpaces(name: string, spaces: readonly Space[]): Space[] {
  if (spaces.some((space) => typeof space.title !== 'string')) return [];
  const scored = spaces
    .map((space) => ({ space, score: scoreTitleSimilarity(name, space.title) }))
    .filter(({ score }) => score > SIMILARITY_THRESHOLD)
    .sort((a, b) => b.score - a.score)
    .slice(0, MAX_SUGGESTIONS)
    .map(({ space }) => space);
  if (scored.length > 0) return scored;
  const q = name.trim().toLowerCase();
  return spaces
    .filter((space) => {
      const title = space.title.trim().toLowerCase();
      return title.startsWith(q) || title.split(/\s+/).includes(q);
    })
    .slice(0, MAX_SUGGESTIONS);
}
