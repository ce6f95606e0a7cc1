// The highlight markers: one per branch of the open resource's analysis that
// has sub-branches, placed at the earliest moment its references name.
import type { HighlightMarker } from '../workspaceRecords';

export const HIGHLIGHT_MARKER_COLORS = ['#ff6b6b', '#4ecdc4', '#45b7d1', '#96ceb4', '#feca57', '#ff9ff3'] as const;

/** A colour per interest type: the sum of its UTF-16 code units picks one; a missing type counts as "". */
export function interestTypeColor(interestType: string | null | undefined): string {
  const text = typeof interestType === 'string' ? interestType : '';
  let sum = 0;
  for (let i = 0; i < text.length; i += 1) sum += text.charCodeAt(i);
  return HIGHLIGHT_MARKER_COLORS[sum % HIGHLIGHT_MARKER_COLORS.length];
}

interface BranchInput {
  name?: string;
  interest_type?: string;
  subbranches?: { name?: string; interest_type?: string; references?: string[] }[];
}

/** The analysis the markers are made from: its branches, or those of its hierarchy. */
export interface MarkerSource {
  branches?: BranchInput[];
  hierarchy?: { branches?: BranchInput[] };
}

const LEADING_TIME = /^\s*\(?(?:(\d+):(\d{2}):(\d{2})|(\d+):(\d{2}))/;

/** The time a reference starts with, in seconds; null when it names none or names zero. */
export function leadingSeconds(reference: string): number | null {
  const match = LEADING_TIME.exec(reference);
  if (!match) return null;
  const [, h, m, s, mm, ss] = match;
  const seconds = h !== undefined ? Number(h) * 3600 + Number(m) * 60 + Number(s) : Number(mm) * 60 + Number(ss);
  return seconds > 0 ? seconds : null;
}

export function buildHighlightMarkers(source: MarkerSource | null | undefined): HighlightMarker[] {
  const branches = source?.branches ?? source?.hierarchy?.branches;
  if (!Array.isArray(branches)) return [];
  const markers: HighlightMarker[] = [];
  branches.forEach((branch, index) => {
    const subs = Array.isArray(branch?.subbranches) ? branch.subbranches : [];
    if (subs.length === 0) return;
    const subbranches = subs.map((sub) => ({
      name: sub?.name ?? '',
      interest_type: sub?.interest_type ?? '',
      references: Array.isArray(sub?.references) ? sub.references.filter((r): r is string => typeof r === 'string') : [],
      color: interestTypeColor(sub?.interest_type),
    }));
    const times = subbranches.flatMap((sub) => sub.references.map(leadingSeconds)).filter((t): t is number => t !== null);
    markers.push({
      id: `branch-${index}`,
      branchIndex: index,
      timestamp: times.length > 0 ? Math.min(...times) : index,
      branchName: branch.name ?? '',
      color: interestTypeColor(branch.interest_type),
      subbranches,
    });
  });
  // Array sort is stable: branches at one moment keep their order.
  return markers.sort((a, b) => a.timestamp - b.timestamp);
}
