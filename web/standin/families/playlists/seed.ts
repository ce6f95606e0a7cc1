import type { Db } from '../../db';
import { ANALYSED_RESOURCE_ID, ANALYSED_SPACE_ID } from '../spaces/seed';

/** One playlist in the analysed space. */
export function seedPlaylists(db: Db): void {
  db.playlists.set('pl-basics', { id: 'pl-basics', spaceId: ANALYSED_SPACE_ID, name: 'Neural network basics', resourceIds: [ANALYSED_RESOURCE_ID] });

}
