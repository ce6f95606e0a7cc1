// Fails when the product build's entry chunk (the script every start loads
// before it can draw) passes its budget, and names what fills it, so a large
// library that should load on first use is found at once. A build check, run
// by the test command after `npm run build`.
import { readFileSync } from 'node:fs';
import { ENTRY_CHUNK_STATS } from '../vite.config';

const ENTRY_BUDGET_BYTES = 900_000;
const LISTED = 12;

interface EntryChunkStats {
  file: string;
  bytes: number;
  modules: { id: string; renderedLength: number }[];
}

/** A module's package under node_modules, or the file itself for the app's own code. */
function owner(id: string): string {
  const match = /node_modules\/((?:@[^/]+\/)?[^/]+)/.exec(id);
  return match ? match[1] : id;
}

const format = (n: number) => n.toLocaleString('en-US');

const stats = JSON.parse(readFileSync(ENTRY_CHUNK_STATS, 'utf8')) as EntryChunkStats;
const byOwner = new Map<string, number>();
for (const { id, renderedLength } of stats.modules) byOwner.set(owner(id), (byOwner.get(owner(id)) ?? 0) + renderedLength);
const largest = [...byOwner].sort((a, b) => b[1] - a[1]).slice(0, LISTED);

const over = stats.bytes > ENTRY_BUDGET_BYTES;
console.log(
  `Entry chunk ${stats.file}: ${format(stats.bytes)} bytes, ${over ? 'over' : 'within'} its budget of ${format(ENTRY_BUDGET_BYTES)} bytes.`,
);
console.log('Its largest parts (bytes before minification):');
for (const [name, size] of largest) console.log(`  ${format(size).padStart(9)}  ${name}`);
if (over) {
  console.error('Load the large parts on first use (a dynamic import, or lazyScreen for a screen) rather than at start.');
  process.exit(1);
}
