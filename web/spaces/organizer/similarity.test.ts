import type { Space } from '../../foundation/records';
import { findSimilarSpaces, levenshteinDistance, scoreTitleSimilarity } from './similarity';

const spaces = (...titles: string[]): Space[] => titles.map((title, i) => ({ id: `s${i}`, title }));
const titles = (list: Space[]) => list.map((s) => s.title);

describe('title similarity', () => {
  it.each([
    ['ml', 'ML Notes', 0.25],
    ['learn', 'Machine Learning', 0.8],
    ['machine learning', 'Machine Learning Basics', 1],
    ['deep cooking', 'Deep Work', 0.5],
    ['', 'Anything', 0],
    ['abc', 'abc', 1],
  ])('%j against %j scores %d', (query, title, score) => {
    expect(scoreTitleSimilarity(query, title)).toBeCloseTo(score, 10);
  });

  it.each([
    ['kitten', 'sitting', 3],
    ['', 'abc', 3],
    ['flaw', 'lawn', 2],
    ['same', 'same', 0],
  ])('levenshteinDistance(%j, %j) is %d', (a, b, distance) => {
    expect(levenshteinDistance(a, b)).toBe(distance);
    expect(levenshteinDistance(b, a)).toBe(distance);
  });
});

describe('similar spaces', () => {
  it('keeps the best three above the threshold, ties in list order', () => {
    const list = spaces('Go Notes', 'Rust Notes', 'Notes on Go', 'Cooking', 'Python Notes', 'Go');
    // "go notes": exact in "Go Notes" and "Notes on Go" (1); one word of two in the other notes (0.5).
    expect(titles(findSimilarSpaces('go notes', list))).toEqual(['Go Notes', 'Notes on Go', 'Rust Notes']);
  });

  it('falls back to a prefix or a whole word when nothing scores', () => {
    expect(titles(findSimilarSpaces('ml', spaces('ML Notes', 'Machine Learning')))).toEqual(['ML Notes']);
    expect(titles(findSimilarSpaces('ai', spaces('Notes on AI', 'Fairy tales', 'AI Basics Course')))).toEqual(['Notes on AI', 'AI Basics Course']);
  });

  it('gives nothing when a space has no title', () => {
    const list = [...spaces('Machine Learning'), { id: 'x' } as Space];
    expect(findSimilarSpaces('learn', list)).toEqual([]);
  });
});
