// Fails when the product build's entry script (the one index.html loads, which
// every start fetches before it can draw) passes its budget, and names what
// fills it, so a large library that should load on first use is found at once.
// The size is the file's as written to dist/, after the bundler's last rewrite.
// A build check, run by the test command after `npm run build`.
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { ENTRY_CHUNK_STATS, PRODUCT_DIST_DIR } from '../vite.config';

const ENTRY_BUDGET_BYTES = 900_000;
const LISTED = 12;

interface EntryChunkStats {
  file: string;
  modules: { id: string; renderedLength: number }[];
}

function fail(message: string): never {
  console.error(message);
  process.exit(1);
}

/** The entry script's path inside dist/, as index.html's module script names it. */
function entryScript(html: string): string {
  const scripts = [...html.matchAll(/<script\b[^>]*>/g)].map(([tag]) => tag).filter((tag) => /\btype="module"/.test(tag));
  const sources = scripts.map((tag) => /\bsrc="([^"]+)"/.exec(tag)?.[1]).filter((src) => src !== undefined);
  if (sources.length !== 1) fail(`dist/index.html should load one module script, and it loads ${sources.length}.`);
  return sources[0].replace(/^\//, '');
}

/** A module's package under node_modules, or the file itself for the app's own code. */
function owner(id: string): string {
  const match = /node_modules\/((?:@[^/]+\/)?[^/]+)/.exec(id);
  return match ? match[1] : id;
}

const format = (n: number) => n.toLocaleString('en-US');

const file = entryScript(readFileSync(join(PRODUCT_DIST_DIR, 'index.html'), 'utf8'));
const bytes = statSync(join(PRODUCT_DIST_DIR, file)).size;
const stats = JSON.parse(readFileSync(ENTRY_CHUNK_STATS, 'utf8')) as EntryChunkStats;
if (stats.file !== file) {
  fail(`The entry chunk's record names ${stats.file}, but dist/index.html loads ${file}: run \`npm run build\` again.`);
}

const byOwner = new Map<string, number>();
for (const { id, renderedLength } of stats.modules) byOwner.set(owner(id), (byOwner.get(owner(id)) ?? 0) + renderedLength);
const largest = [...byOwner].sort((a, b) => b[1] - a[1]).slice(0, LISTED);

const over = bytes > ENTRY_BUDGET_BYTES;
console.log(`Entry script ${file}: ${format(bytes)} bytes, ${over ? 'over' : 'within'} its budget of ${format(ENTRY_BUDGET_BYTES)} bytes.`);
console.log('Its largest parts (bytes before minification):');
for (const [name, size] of largest) console.log(`  ${format(size).padStart(9)}  ${name}`);
if (over) fail('Load the large parts on first use (a dynamic import, or lazyScreen for a screen) rather than at start.');
