// The argument of a command, taken from the message that names it. Each
// pattern is tried case-insensitively at its leftmost match; the phrases of
// one alternation are tried in the order written at each place.

/** A quote that may stand around a name. */
const QUOTE = `['"]`;
/** A name: anything up to the next quote. */
const NAME = `([^'"]+)`;

function escape(phrase: string): string {
  return phrase.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');
}

function phrases(list: readonly string[]): string {
  return `(?:${list.map(escape).join('|')})`;
}

function captured(pattern: RegExp, text: string): string | null {
  const name = pattern.exec(text)?.[1]?.trim();
  return name ? name : null;
}

/** A phrase, one or more blanks, an optional quote, then the name. */
function afterPhrase(list: readonly string[]): RegExp {
  return new RegExp(`${phrases(list)}\\s+${QUOTE}?([^'"]*)`, 'i');
}

const NEW_SPACE_NAME = afterPhrase(['/new', 'create space', 'create new space', 'new space']);
// "search for" before "search for a", so "search for a cat" searches for "a cat".
const SEARCH_TERM = afterPhrase(['/search', 'search for', 'search for a', 'search space', 'search']);

/** The name a message gives a new space ("/new 'AI Notes'" → "AI Notes"), or null. */
export function extractNewSpaceName(text: string): string | null {
  return captured(NEW_SPACE_NAME, text);
}

/** The term a message searches for ("Research papers" → "papers"), or null. */
export function extractSearchTerm(text: string): string | null {
  return captured(SEARCH_TERM, text);
}

const QUOTED_TAIL = `\\s*${QUOTE}?${NAME}${QUOTE}?`;

const RENAME_PATTERNS: readonly RegExp[] = [
  new RegExp(
    phrases([
      '/rename',
      'want to change to',
      'like to change to',
      'change to',
      'rename to',
      'change name to',
      'change the name to',
      'prefer to call it',
      'should be called',
    ]) + QUOTED_TAIL,
    'i',
  ),
  new RegExp(
    phrases(['actually call it', 'instead call it', 'call it', 'name it', 'title should be', 'better name would be']) + QUOTED_TAIL,
    'i',
  ),
  new RegExp(`${phrases(['different name', 'new name', 'different title'])}\\s*[:-]?${QUOTED_TAIL}`, 'i'),
  new RegExp(`${phrases(['change', 'rename'])}\\s+${QUOTE}?${NAME}${QUOTE}?`, 'i'),
];

/** Phrases that show a message is about a new name even when no pattern finds it. */
const RENAME_HINTS: readonly string[] = [
  'change to',
  'rename to',
  'change name to',
  'change the name to',
  'change name',
  'different name',
  'rename',
  'new name',
  'change title',
  'different title',
  'call it',
  'name it',
  'title should be',
  'actually call it',
  'instead call it',
  'want to change to',
  'like to change to',
  'prefer to call it',
  'should be called',
  'better name would be',
  'create new space',
];

const RENAME_FILLER_WORDS =
  /\b(?:change|name|to|rename|call|it|title|should|be|actually|instead|different|new)\b/gi;

/** The new name a rename message gives ("rename to Deep Work" → "Deep Work"), or null. */
export function extractRenameTarget(text: string): string | null {
  for (const pattern of RENAME_PATTERNS) {
    if (pattern.test(text)) return captured(pattern, text);
  }
  const lower = text.toLowerCase();
  if (!RENAME_HINTS.some((hint) => lower.includes(hint))) return null;
  const rest = text.replace(RENAME_FILLER_WORDS, '').replace(/['"]/g, '').trim();
  return rest ? rest : null;
}

const PLAYLIST_MARKER = /\[EXTRACT_PLAYLIST:\s*([^\]]+)\]/;

/** The address of the first "[EXTRACT_PLAYLIST: …]" marker in an assistant reply, or null. */
export function findPlaylistMarker(reply: string): string | null {
  return captured(PLAYLIST_MARKER, reply);
}
