// Records the workspace's panes hand each other.

/** Where the preview opens a PDF: at a page, or at a line and character of its text. */
export type PdfLocation = { page: number } | { line: number; char: number };

/** One marker per branch of the open resource's analysis that has sub-branches, placed on the preview's time line. */
export interface HighlightMarker {
  /** "branch-" and the branch's index. */
  id: string;
  branchIndex: number;
  /** Seconds into the resource. */
  timestamp: number;
  branchName: string;
  color: string;
  subbranches: { name: string; interest_type: string; references: string[]; color: string }[];
}

/**
 * A request of the other views to seek the player. Each request carries its
 * own number, so asking for the same moment twice seeks twice.
 */
export interface SeekRequest {
  seconds: number;
  requestId: number;
}
