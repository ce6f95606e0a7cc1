import type { ResourceSummary } from '../../foundation/records';

/**
 * The title a row shows: its own, else the host of its link; a link that does
 * not parse as an absolute address is shown as it is.
 */
export function summaryTitle(row: ResourceSummary): string {
  if (row.title) return row.title;
  const link = row.link ?? '';
  try {
    return new URL(link).hostname || link;
  } catch {
    return link;
  }
}

/** The duration column: the metadata's duration, else its length, as the service wrote it; empty without either. */
export function summaryDuration(row: ResourceSummary): string {
  const value: unknown = row.metadata?.duration ?? row.metadata?.length;
  return value === undefined || value === null ? '' : String(value);
}

/** A row without a status reads "Failed". */
export function summaryStatus(row: ResourceSummary): string {
  return row.status || 'Failed';
}

/**
 * The rows with an id the grid can key them by: the grid throws while drawing
 * a row without one (or with one it has seen), which would bring down the
 * whole application; such a row gets an id of its position.
 */
export function keyedRows(rows: readonly ResourceSummary[]): (ResourceSummary & { rowKey: string })[] {
  const seen = new Set<string>();
  return rows.map((row, index) => {
    const own = typeof row.id === 'string' && row.id !== '' && !seen.has(row.id) ? row.id : null;
    const rowKey = own ?? `#${index}`;
    seen.add(rowKey);
    return { ...row, rowKey };
  });
}
