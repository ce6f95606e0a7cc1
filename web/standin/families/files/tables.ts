import type { Db } from '../../db';

/** One part of a multipart body, as it arrived. */
export interface FormPart {
  name: string;
  /** The part's file name, when it came as a file. */
  filename?: string;
  contentType?: string;
  data: Buffer;
}

export interface StoredFileRecord {
  id: string;
  fileName: string;
  fileType: string;
  /** The resource it is attached to; empty when the upload named none. */
  userResourceId: string;
  /** Who uploaded it, from the bearer token, whatever the form claims. */
  uploaderId: string;
  entityId: string;
  entityName: string;
  contentType: string;
  bytes: Buffer;
  /** Signs the file's content address, so only a previewUrl answer's holder fetches it. */
  signature: string;
  createdAt: string;
}

declare module '../../db' {
  interface Db {
    /** Uploaded files by id. */
    files: Map<string, StoredFileRecord>;
    /** Every upload's parts in the order they came, for the tests to read. */
    uploads: FormPart[][];
    /** Extracted page texts (Markdown) by extraction id. */
    extractions: Map<string, string>;
  }
}

export const fileTables = (): Pick<Db, 'files' | 'uploads' | 'extractions'> => ({
  files: new Map(),
  uploads: [],
  extractions: new Map(),
});
