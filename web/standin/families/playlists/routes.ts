import type { SpaceRecord } from '../spaces/tables';
import type { PlaylistRecord } from './tables';
import { ok, ServiceError } from '../../http';
import { API, type Route, type RouteContext } from '../../router';
import { bodyFields, textField } from '../../guards';
import { ownedSpace, visibleSpace } from '../spaces/access';

const BASE = `${API}/spaces/:spaceId/playlists`;

function playlistView(space: SpaceRecord, playlist: PlaylistRecord, withResources: boolean) {
  const resources = playlist.resourceIds
    .map((id) => space.resources.find((r) => r.id === id))
    .filter((r) => r !== undefined);
  return {
    id: playlist.id,
    name: playlist.name,
    resourceCount: resources.length,
    ...(withResources ? { resources } : {}),
  };
}

function playlistOf(ctx: RouteContext, space: SpaceRecord): PlaylistRecord {
  const playlist = ctx.db.playlists.get(ctx.params.playlistId);
  if (!playlist || playlist.spaceId !== space.id) throw new ServiceError(404, 'Playlist not found');
  return playlist;
}

/** Keeps each resource's {id, name} list of playlists in step with the playlists. */
function syncResourcePlaylists(ctx: RouteContext, space: SpaceRecord): void {
  const lists = [...ctx.db.playlists.values()].filter((p) => p.spaceId === space.id);
  for (const resource of space.resources) {
    resource.playlists = lists.filter((p) => p.resourceIds.includes(resource.id)).map((p) => ({ id: p.id, name: p.name }));
  }
}

export const playlistRoutes: Route[] = [
  {
    method: 'GET',
    pattern: BASE,
    access: 'signed-in',
    handle(ctx) {
      const space = visibleSpace(ctx, ctx.params.spaceId);
      const lists = [...ctx.db.playlists.values()].filter((p) => p.spaceId === space.id);
      return ok(lists.map((p) => playlistView(space, p, false)));
    },
  },
  {
    method: 'POST',
    pattern: BASE,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const playlist = { id: ctx.db.nextId('pl'), spaceId: space.id, name: textField(bodyFields(ctx), 'name'), resourceIds: [] };
      ctx.db.playlists.set(playlist.id, playlist);
      return ok(playlistView(space, playlist, true));
    },
  },
  {
    method: 'GET',
    pattern: `${BASE}/:playlistId`,
    access: 'signed-in',
    handle(ctx) {
      const space = visibleSpace(ctx, ctx.params.spaceId);
      return ok(playlistView(space, playlistOf(ctx, space), true));
    },
  },
  {
    method: 'PATCH',
    pattern: `${BASE}/:playlistId`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const playlist = playlistOf(ctx, space);
      playlist.name = textField(bodyFields(ctx), 'name');
      syncResourcePlaylists(ctx, space);
      return ok(playlistView(space, playlist, true));
    },
  },
  {
    method: 'DELETE',
    pattern: `${BASE}/:playlistId`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      ctx.db.playlists.delete(playlistOf(ctx, space).id);
      syncResourcePlaylists(ctx, space);
      return { status: 204 };
    },
  },
  {
    method: 'POST',
    pattern: `${BASE}/:playlistId/resources`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const playlist = playlistOf(ctx, space);
      const ids = bodyFields(ctx).resourceIds;
      if (!Array.isArray(ids)) throw new ServiceError(400, 'Field "resourceIds" must be a list');
      const stranger = ids.find((id) => !space.resources.some((r) => r.id === id));
      if (stranger !== undefined) throw new ServiceError(400, `Resource ${String(stranger)} is not in this space`);
      for (const id of ids) if (!playlist.resourceIds.includes(id)) playlist.resourceIds.push(id);
      syncResourcePlaylists(ctx, space);
      return ok(playlistView(space, playlist, true));
    },
  },
  {
    method: 'DELETE',
    pattern: `${BASE}/:playlistId/resources/:resourceId`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const playlist = playlistOf(ctx, space);
      playlist.resourceIds = playlist.resourceIds.filter((id) => id !== ctx.params.resourceId);
      syncResourcePlaylists(ctx, space);
      return { status: 204 };
    },
  },
];
