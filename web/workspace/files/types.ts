// The snapshot records: stored files as the service lists them and the marks
// of moments still to be captured.

/** One stored file as the list call returns it; the service may send more fields. */
export interface UploadedFile {
  id: string;
  fileName: string;
  [field: string]: unknown;
}

/** A moment marked on a page, captured later from the Screenshots tab. Lives only in the page's memory. */
export interface PendingSnapshot {
  /** "pending-" and the time it was made, in milliseconds since the epoch. */
  id: string;
  resourceId: string;
  /** Seconds into the resource; marks are made on web pages, so 0. */
  timestamp: number;
  /** "Marked at " and the local time. */
  fileName: string;
  status: 'pending';
  /** ISO 8601. */
  createdAt: string;
}

/** What an upload is for; snapshots are "screenshot". */
export type FileType = 'screenshot' | (string & {});

/** The extraction record of a resource: its page's text as Markdown. */
export interface ExtractionRecord {
  content?: string;
  [field: string]: unknown;
}

export interface FileListReply {
  data?: UploadedFile[];
}

export interface PreviewUrlReply {
  data?: { url?: string };
}
