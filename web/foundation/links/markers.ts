export type LocationMarker = { page: number } | { line: number; char: number };

/**
 * The place a reference text points at: "(P3)" a page, "(L12:C4)" a line and
 * character. A page marker comes first; "(P0)" points nowhere, whatever follows.
 */
export function parseLocationMarker(reference: string): LocationMarker | null {
  const page = /\(P(\d+)\)/.exec(reference);
  if (page) {
    const number = Number(page[1]);
    return number >= 1 ? { page: number } : null;
  }
  const line = /\(L(\d+):C(\d+)\)/.exec(reference);
  return line ? { line: Number(line[1]), char: Number(line[2]) } : null;
}
