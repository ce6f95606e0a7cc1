// Space-suggestion benchmark: how long the organizer takes to score a name
// against 10,000 searchable spaces and pick its suggestions, for the three
// roads a search takes (word scoring, the edit distance of a short word, and
// the prefix fallback when nothing scores).
import { performance } from 'node:perf_hooks';
import type { Space } from '../../web/foundation/records';
import { findSimilarSpaces } from '../../web/spaces/organizer/similarity';

const SPACES = 10_000;
const RUNS = 200;
const WORDS = (
  'machine learning notes deep work reading list cooking garden history physics rust python design ' +
  'habits music finance travel health writing research papers course lectures ideas projects startup ml'
).split(' ');

// A fixed sequence, so every run scores the same titles.
let seed = 42;
function next(): number {
  seed = (seed * 1103515245 + 12345) % 2 ** 31;
  return seed / 2 ** 31;
}

function title(): string {
  const length = 2 + Math.floor(next() * 5);
  return Array.from({ length }, () => WORDS[Math.floor(next() * WORDS.length)]).join(' ');
}

const spaces: Space[] = Array.from({ length: SPACES }, (_, i) => ({ id: `s${i}`, title: `${title()} ${i}` }));

function measure(name: string): { name: string; suggestions: number; median: number; p95: number; max: number } {
  const times: number[] = [];
  let suggestions = 0;
  for (let i = 0; i < RUNS; i += 1) {
    const start = performance.now();
    suggestions = findSimilarSpaces(name, spaces).length;
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return { name, suggestions, median: times[RUNS / 2], p95: times[Math.floor(RUNS * 0.95)], max: times[RUNS - 1] };
}

const cases = ['machine learning', 'ml', 'zebra crossing'];
measure(cases[0]);
console.log(`# findSimilarSpaces over ${SPACES} spaces, ${RUNS} runs each, node ${process.version}`);
console.log(`${'query'.padEnd(20)} ${'found'.padStart(5)} ${'median ms'.padStart(10)} ${'p95 ms'.padStart(8)} ${'max ms'.padStart(8)}`);
for (const c of cases.map(measure)) {
  console.log(`${JSON.stringify(c.name).padEnd(20)} ${String(c.suggestions).padStart(5)} ${c.median.toFixed(2).padStart(10)} ${c.p95.toFixed(2).padStart(8)} ${c.max.toFixed(2).padStart(8)}`);
}
