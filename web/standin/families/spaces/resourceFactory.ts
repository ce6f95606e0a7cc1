import type { Db } from '../../db';
import { now } from '../../guards';
import type { ResourceRecord } from './tables';

const KINDS: [RegExp, string][] = [
  [/youtube\.com|youtu\.be/, 'youtube'],
  [/\.pdf($|\?)/i, 'pdf'],
  [/(^|\/\/)(www\.)?(twitter|x)\.com\//, 'twitter'],
  [/linkedin\.com\//, 'linkedin'],
  [/docs\.google\.com\/document/, 'google_doc'],
  [/drive\.google\.com\//, 'google_drive'],
  [/notion\.(so|site)\//, 'notion'],
  [/chatgpt\.com\/share\//, 'chatgpt'],
  [/github\.com\//, 'github'],
];

/** The stand-in's rough idea of a link's kind; the page has its own rules. */
export function kindOfLink(link: string): string {
  return KINDS.find(([pattern]) => pattern.test(link))?.[1] ?? 'webpage';
}

/** A new, not yet analysed resource for a link the client sent as a string or {title, url, metadata}. */
export function resourceFromLink(db: Db, input: unknown): ResourceRecord | null {
  const item = typeof input === 'string' ? { url: input } : (input as Record<string, unknown> | null);
  const url = item && typeof item.url === 'string' ? item.url : item && typeof item.link === 'string' ? item.link : null;
  if (!url) return null;
  const title = typeof item?.title === 'string' && item.title !== '' ? item.title : url;
  const metadata = item?.metadata && typeof item.metadata === 'object' ? (item.metadata as Record<string, unknown>) : {};
  const id = db.nextId('res');
  const at = now();
  return {
    id,
    link: url,
    title,
    description: '',
    resourceType: kindOfLink(url),
    metadata: { title, ...metadata },
    playlists: [],
    extractionId: `ext-${id}`,
    createdAt: at,
    updatedAt: at,
  };
}

export function resourcesFromLinks(db: Db, input: unknown): ResourceRecord[] {
  if (!Array.isArray(input)) return [];
  return input.map((item) => resourceFromLink(db, item)).filter((r): r is ResourceRecord => r !== null);
}
