import { detectResourceType, getLinkedInPostId, getTweetId, parseYouTubeUrl } from '../../foundation/links';
import { ResourceType, type Resource, type Space } from '../../foundation/records';

export interface RowStatus {
  isValid: boolean;
  isChecking: boolean;
  isAccessible: boolean;
}

export interface EditorRow {
  /** Stays with the row through reordering, so a late probe answer finds its own row. */
  key: string;
  url: string;
  title: string;
  status: RowStatus;
}

export interface DuplicateMarker {
  position: number;
  url: string;
}

export const UNCHECKED: RowStatus = { isValid: false, isChecking: false, isAccessible: false };

const schemePattern = /^https?:\/\//i;

/** The address a link stands for: "https://" in front unless it already names http or https. */
export function withScheme(text: string): string {
  const trimmed = text.trim();
  return schemePattern.test(trimmed) ? trimmed : `https://${trimmed}`;
}

export function isWellFormed(text: string): boolean {
  try {
    new URL(withScheme(text));
    return true;
  } catch {
    return false;
  }
}

/** Two addresses of one resource: the same video, the same post, or the same text in any case. */
export function sameResource(a: string, b: string): boolean {
  const kind = detectResourceType(a);
  const sameId = (id: (link: string) => string | null) => {
    const first = id(a);
    return first !== null && first !== '' && first === id(b);
  };
  if (kind === ResourceType.YOUTUBE) return sameId((link) => parseYouTubeUrl(link).videoId);
  if (kind === ResourceType.TWITTER) return sameId(getTweetId);
  if (kind === ResourceType.LINKEDIN) return sameId(getLinkedInPostId);
  return a.toLowerCase() === b.toLowerCase();
}

const typeLabels: Record<string, string> = {
  [ResourceType.YOUTUBE]: 'YouTube',
  [ResourceType.PDF]: 'PDF',
  [ResourceType.TWITTER]: 'Twitter',
  [ResourceType.LINKEDIN]: 'LinkedIn',
  [ResourceType.WEBPAGE]: 'Webpage',
  [ResourceType.GOOGLE_DOC]: 'Google Doc',
  [ResourceType.GOOGLE_DRIVE]: 'Google Drive',
  [ResourceType.NOTION]: 'Notion',
  [ResourceType.QUILL_FERN]: 'Quillfern',
  [ResourceType.CHATGPT]: 'ChatGPT',
  [ResourceType.GITHUB]: 'GitHub',
};

/** The kind badge's text; empty for a blank address. */
export function linkTypeLabel(text: string): string {
  const trimmed = text.trim();
  if (trimmed === '') return '';
  return typeLabels[detectResourceType(trimmed)] ?? 'Unknown';
}

export function badgeClass(label: string): string {
  return `type-badge-inline ${label.toLowerCase().replace(/\s+/g, '-')}`;
}

export function rowsFromSpace(space: Space, nextKey: () => string): EditorRow[] {
  return (space.resources ?? []).map((resource) => ({
    key: nextKey(),
    url: resource.link,
    title: resource.title ?? '',
    status: UNCHECKED,
  }));
}

interface LinkEntry {
  url: string;
  title: string;
}

/** Whether the links, in order, differ from the space's resources; an empty title counts as the address. */
export function linksDiffer(rows: readonly LinkEntry[], resources: readonly Resource[] = []): boolean {
  if (rows.length !== resources.length) return true;
  return rows.some((row, i) => resources[i].link !== row.url || resources[i].title !== (row.title || row.url));
}

export function hasUnsavedChanges(title: string, rows: readonly EditorRow[], space: Space): boolean {
  return title.trim() !== (space.title ?? '') || linksDiffer(rows, space.resources);
}

/**
 * The rows a save keeps: well-formed, not duplicated, and either found
 * reachable or unchanged links of the space. The save replaces the space's
 * list, so an existing resource left out for a failed probe (offline, a host
 * that refuses robots) would be deleted with its analyses.
 */
export function saveableRows(rows: readonly EditorRow[], space: Space): EditorRow[] {
  const existing = new Set((space.resources ?? []).map((r) => r.link));
  return rows.filter(
    (row) => row.url.trim() !== '' && row.status.isValid && !row.status.isChecking && (row.status.isAccessible || existing.has(row.url)),
  );
}

/** A row's address as it is saved and probed. */
export function savedAddress(row: EditorRow): string {
  return withScheme(row.url);
}

export interface CheckOutcome {
  status: RowStatus;
  marker: DuplicateMarker | null;
  /** Set when the row passed every check and its probe is to run. */
  probe: boolean;
}

/** The synchronous part of one row's check: blank, format, duplicate; a row that passes waits for its probe. */
export function checkRow(rows: readonly EditorRow[], position: number, marker: DuplicateMarker | null): CheckOutcome {
  const text = rows[position].url;
  const trimmed = text.trim();
  const invalid = { status: UNCHECKED, probe: false };
  if (trimmed === '' || !isWellFormed(text)) return { ...invalid, marker };
  const duplicate = rows.some((other, i) => i !== position && other.url.trim() !== '' && sameResource(trimmed, other.url.trim()));
  if (duplicate) return { ...invalid, marker: { position, url: trimmed } };
  return {
    status: { isValid: true, isChecking: true, isAccessible: false },
    marker: marker?.url === trimmed ? null : marker,
    probe: true,
  };
}

export interface ProbeRequest {
  key: string;
  url: string;
}

/** Checks the rows in order (or only those not yet valid), carrying the duplicate marker from one to the next. */
export function checkRows(rows: readonly EditorRow[], marker: DuplicateMarker | null, onlyUnchecked: boolean) {
  let nextMarker = marker;
  const started: ProbeRequest[] = [];
  const checked = rows.map((row, position) => {
    if (onlyUnchecked && row.status.isValid) return row;
    const outcome = checkRow(rows, position, nextMarker);
    nextMarker = outcome.marker;
    if (outcome.probe) started.push({ key: row.key, url: row.url });
    return { ...row, status: outcome.status };
  });
  return { checked, nextMarker, started };
}
