import type { Resource } from '../../web/foundation/records';

// Made-up resources for the gallery's benchmarks: every kind of link, tags
// from a fixed set, distinct update times and titles with accents, all from
// a fixed seed so every run measures the same data.

const LINKS = [
  (n: number) => `https://www.youtube.com/watch?v=${String(n).padStart(11, 'v')}`,
  (n: number) => `https://papers.example.org/${n}.pdf`,
  (n: number) => `https://x.com/bench/status/${1_700_000_000_000_000_000 + n}`,
  (n: number) => `https://www.linkedin.com/posts/bench-activity-${7_200_000_000_000_000_000 + n}-x`,
  (n: number) => `https://essays.example.org/${n}`,
  (n: number) => `https://github.com/bench/project-${n}`,
  (n: number) => `https://www.notion.so/bench/Page-${n}`,
  (n: number) => `https://docs.google.com/document/d/${n}/edit`,
];
const WORDS = ['Élan', 'apple', 'Zebra', 'émile', 'Graph', 'ångström', 'delta', 'Noise', 'óptica', 'kernel'];

function random(seed: number): () => number {
  let state = seed;
  return () => {
    state = (state * 1_103_515_245 + 12_345) % 2 ** 31;
    return state / 2 ** 31;
  };
}

/** Only web pages: cards without an embed. */
export const PAGES_ONLY = [LINKS[4]];

export function sampleResources(count: number, tagCount: number, seed = 7, links = LINKS): Resource[] {
  const next = random(seed);
  const tags = Array.from({ length: tagCount }, (_, i) => `tag-${i}`);
  return Array.from({ length: count }, (_, i) => {
    const tagHighlights: Resource['tagHighlights'] = {};
    for (let t = Math.floor(next() * 4); t > 0; t -= 1) {
      tagHighlights[tags[Math.floor(next() * tags.length)]] = { count: 1 + Math.floor(next() * 5), highlights: [] };
    }
    return {
      id: `r${i}`,
      link: links[i % links.length](i),
      title: `${WORDS[Math.floor(next() * WORDS.length)]} ${WORDS[Math.floor(next() * WORDS.length)]} ${i}`,
      resourceType: 'webpage',
      tagHighlights,
      metadata: { duration: Math.floor(next() * 3600), upload_date: '20250105' },
      learningCounts: { New: 3, Learned: i % 4 },
      updatedAt: new Date(Date.UTC(2025, 0, 1) + Math.floor(next() * 3.15e10)).toISOString(),
    };
  });
}
