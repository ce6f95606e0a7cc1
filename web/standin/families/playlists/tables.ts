import type { Db } from '../../db';

export interface PlaylistRecord {
  id: string;
  spaceId: string;
  name: string;
  resourceIds: string[];
}

declare module '../../db' {
  interface Db {
    playlists: Map<string, PlaylistRecord>;
  }
}

export const playlistTables = (): Pick<Db, 'playlists'> => ({ playlists: new Map() });
