import type { StandinFamily } from '../../family';
import { playlistRoutes } from './routes';
import { seedPlaylists } from './seed';
import { playlistTables } from './tables';

export const playlistsFamily: StandinFamily = { name: 'playlists', tables: playlistTables, seed: seedPlaylists, routes: playlistRoutes };
