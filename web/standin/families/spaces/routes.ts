import { randomBytes } from 'node:crypto';
import { assertOwnEmail, assertOwnUserId, signedInProfile } from '../users/access';
import { userByEmail } from '../users/tables';
import { bodyFields, now, pageOf, textField } from '../../guards';
import { ok, ServiceError } from '../../http';
import { API, type Route, type RouteContext } from '../../router';
import { autoAnalysisFields } from '../autoAnalysis/tables';
import { startAnalysis } from '../resources/analysisFactory';
import { ownedSpace, visibleSpace } from './access';
import { canSee, isInvited, spaceView, type ResourceRecord, type SpaceRecord } from './tables';
import { resourcesFromLinks } from './resourceFactory';

/** A space as list replies send it: its resource count, but not its resources, which only a single-space reply carries. */
function listed(ctx: RouteContext, space: SpaceRecord): Record<string, unknown> {
  const { resources: _resources, ...rest } = spaceView(ctx.db, space);
  void _resources;
  return rest;
}

function newestFirst(spaces: SpaceRecord[]): SpaceRecord[] {
  return [...spaces].sort((a, b) => b.updatedAt.localeCompare(a.updatedAt));
}

function ownSpaces(ctx: RouteContext, userId: string): SpaceRecord[] {
  return newestFirst([...ctx.db.spaces.values()].filter((s) => s.ownerId === userId));
}

function sharedWith(ctx: RouteContext): SpaceRecord[] {
  const me = signedInProfile(ctx);
  return newestFirst([...ctx.db.spaces.values()].filter((s) => s.ownerId !== me.id && isInvited(s, me)));
}

/**
 * Whom an acceptance names: {userId} or {userEmail}, exactly one of them.
 * With a session, the named identity must be the signed-in account's own.
 */
function inviteeOf(ctx: RouteContext, fields: Record<string, unknown>): { email: string } {
  const { userId, userEmail } = fields;
  let email: string | undefined;
  if (typeof userId === 'string' && userEmail === undefined) email = ctx.db.users.get(userId)?.email;
  else if (typeof userEmail === 'string' && userId === undefined) email = userEmail;
  if (email === undefined) throw new ServiceError(403, 'An invitation is accepted for one known user id or e-mail address');
  if (ctx.account && email.toLowerCase() !== ctx.account.email.toLowerCase()) {
    throw new ServiceError(403, 'This invitation is for another account');
  }
  return { email };
}

function sharingReply(space: SpaceRecord) {
  return ok({ success: true, data: { sharingSetting: space.sharingSetting } });
}

/** The playlist that a create or add-links call asks for, holding the links it added. */
function addPlaylist(ctx: RouteContext, space: SpaceRecord, playlistName: unknown, added: ResourceRecord[]): void {
  if (added.length === 0) return;
  const id = ctx.db.nextId('pl');
  const name = typeof playlistName === 'string' && playlistName !== '' ? playlistName : 'Playlist';
  ctx.db.playlists.set(id, { id, spaceId: space.id, name, resourceIds: added.map((r) => r.id) });
  for (const r of added) r.playlists.push({ id, name });
}

function touch(space: SpaceRecord): void {
  space.updatedAt = now();
}

export const spaceRoutes: Route[] = [
  {
    method: 'POST',
    pattern: `${API}/spaces`,
    access: 'signed-in',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const owner = assertOwnUserId(ctx, fields.userId);
      const id = ctx.db.nextId('space');
      const at = now();
      const space: SpaceRecord = {
        id,
        title: typeof fields.title === 'string' ? fields.title : '',
        description: typeof fields.description === 'string' ? fields.description : '',
        ownerId: owner.id,
        sharingSetting: { isPublic: false, sharedUsers: [], sharedTeams: [] },
        publicToken: randomBytes(9).toString('hex'),
        resources: resourcesFromLinks(ctx.db, fields.resources),
        createdAt: at,
        updatedAt: at,
      };
      ctx.db.spaces.set(id, space);
      if (fields.createPlaylist === true) addPlaylist(ctx, space, fields.playlistName, space.resources);
      for (const r of space.resources) startAnalysis(ctx.standin, r);
      return ok(spaceView(ctx.db, space));
    },
  },
  {
    method: 'POST',
    pattern: `${API}/spaces/search`,
    access: 'signed-in',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const me = assertOwnUserId(ctx, fields.userId);
      const query = typeof fields.query === 'string' ? fields.query.trim().toLowerCase() : '';
      const limit = typeof fields.limit === 'number' ? fields.limit : 10;
      const hits = [...ownSpaces(ctx, me.id), ...sharedWith(ctx)]
        .filter((s) => query !== '' && `${s.title} ${s.description}`.toLowerCase().includes(query))
        .slice(0, limit)
        .map((s) => ({ ...spaceView(ctx.db, s), spaceType: 'space' }));
      return ok({ success: true, data: hits });
    },
  },
  {
    method: 'POST',
    pattern: `${API}/spaces/extract-playlist`,
    access: 'signed-in',
    handle(ctx) {
      const url = textField(bodyFields(ctx), 'url');
      const list = /[?&]list=([\w-]+)/.exec(url)?.[1];
      if (!list) return ok({ success: false, links: [] });
      const links = [1, 2, 3].map((n) => ({ url: `https://www.youtube.com/watch?v=${list.slice(0, 8).padEnd(8, 'x')}00${n}&list=${list}` }));
      return ok({ success: true, links });
    },
  },
  {
    method: 'PUT',
    pattern: `${API}/spaces/update/pendingInviatation`,
    access: 'signed-in',
    handle(ctx) {
      const fields = bodyFields(ctx);
      assertOwnEmail(ctx, fields.email);
      const status = textField(fields, 'status');
      if (!['pending', 'accepted', 'expired', 'declined'].includes(status)) throw new ServiceError(400, 'Unknown invitation status');
      let updated = 0;
      for (const space of ctx.db.spaces.values()) {
        for (const invitee of space.sharingSetting.sharedUsers) {
          if (invitee.inviteEmail.toLowerCase() === String(fields.email).toLowerCase() && invitee.invitationStatus === 'pending') {
            invitee.invitationStatus = status as typeof invitee.invitationStatus;
            updated += 1;
          }
        }
      }
      return ok({ success: true, updated });
    },
  },
  {
    method: 'GET',
    pattern: `${API}/spaces/user/:userId`,
    access: 'signed-in',
    handle(ctx) {
      const me = assertOwnUserId(ctx, ctx.params.userId);
      if (ctx.query.get('viewMode') === 'search') {
        return ok([...ownSpaces(ctx, me.id), ...sharedWith(ctx)].map((s) => listed(ctx, s)));
      }
      const page = pageOf(ownSpaces(ctx, me.id), ctx.query, 100);
      return ok({ data: page.data.map((s) => listed(ctx, s)), pagination: page.pagination });
    },
  },
  {
    method: 'GET',
    pattern: `${API}/spaces/shared-with/:userId`,
    access: 'signed-in',
    handle(ctx) {
      assertOwnUserId(ctx, ctx.params.userId);
      const page = pageOf(sharedWith(ctx), ctx.query, 50);
      return ok({
        data: page.data.map((s) => ({ ...spaceView(ctx.db, s), sharedResourcesCount: s.resources.length })),
        pagination: page.pagination,
      });
    },
  },
  {
    method: 'GET',
    pattern: `${API}/public/spaces/:spaceId/`,
    access: 'open',
    handle(ctx) {
      const space = ctx.db.spaces.get(ctx.params.spaceId);
      const token = ctx.query.get('token');
      // Only its own token opens a space, and only while its owner keeps it public.
      if (!space || !token || token !== space.publicToken || !space.sharingSetting.isPublic) {
        throw new ServiceError(404, 'Space not found');
      }
      return ok(spaceView(ctx.db, space));
    },
  },
  {
    method: 'GET',
    pattern: `${API}/spaces/:spaceId`,
    access: 'signed-in',
    handle: (ctx) => ok(spaceView(ctx.db, visibleSpace(ctx, ctx.params.spaceId))),
  },
  {
    method: 'PUT',
    pattern: `${API}/spaces/:spaceId`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const fields = bodyFields(ctx);
      if (typeof fields.title === 'string') space.title = fields.title;
      if (typeof fields.description === 'string') space.description = fields.description;
      if (Array.isArray(fields.resources)) {
        const byLink = new Map(space.resources.map((r) => [r.link, r]));
        space.resources = resourcesFromLinks(ctx.db, fields.resources).map((fresh) => {
          const kept = byLink.get(fresh.link);
          return kept ? { ...kept, title: fresh.title } : fresh;
        });
      }
      touch(space);
      return ok(spaceView(ctx.db, space));
    },
  },
  {
    method: 'DELETE',
    pattern: `${API}/spaces/:spaceId`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      ctx.db.spaces.delete(space.id);
      return ok({ success: true, message: 'Space deleted' });
    },
  },
  {
    method: 'PUT',
    pattern: `${API}/spaces/:spaceId/links`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const fields = bodyFields(ctx);
      const added = resourcesFromLinks(ctx.db, fields.resources);
      space.resources.push(...added);
      if (fields.createPlaylist === true) addPlaylist(ctx, space, fields.playlistName, added);
      for (const r of added) startAnalysis(ctx.standin, r);
      touch(space);
      return ok({ ...spaceView(ctx.db, space), ...autoAnalysisFields(ctx.db, added.map((r) => r.id)) });
    },
  },
  {
    method: 'POST',
    pattern: `${API}/spaces/:spaceId/analyze`,
    access: 'signed-in',
    handle(ctx) {
      const space = visibleSpace(ctx, ctx.params.spaceId);
      const resource = space.resources.find((r) => r.id === ctx.query.get('resourceId'));
      if (!resource) throw new ServiceError(404, 'Resource not found in this space');
      startAnalysis(ctx.standin, resource);
      return ok({ success: true, resources: { resourceId: resource.id, resourceMetadata: resource.metadata } });
    },
  },
  {
    method: 'POST',
    pattern: `${API}/spaces/:spaceId/share`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const setting = bodyFields(ctx).sharingSetting as Record<string, unknown> | undefined;
      if (!setting || typeof setting !== 'object') throw new ServiceError(400, 'Field "sharingSetting" is required');
      if (typeof setting.isPublic === 'boolean') space.sharingSetting.isPublic = setting.isPublic;
      const invitees = Array.isArray(setting.sharedUsers) ? setting.sharedUsers : [];
      for (const invitee of invitees) {
        if (typeof invitee !== 'string' || !invitee.includes('@')) throw new ServiceError(400, `Not an e-mail address: ${String(invitee)}`);
        const known = space.sharingSetting.sharedUsers.some((s) => s.inviteEmail.toLowerCase() === invitee.toLowerCase());
        if (!known) {
          const profile = userByEmail(ctx.db, invitee);
          space.sharingSetting.sharedUsers.push({ inviteEmail: invitee, userName: profile?.name ?? '', invitationStatus: 'pending' });
        }
      }
      touch(space);
      return sharingReply(space);
    },
  },
  {
    method: 'DELETE',
    pattern: `${API}/spaces/:spaceId/shared-users`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const email = textField(bodyFields(ctx), 'email').toLowerCase();
      const before = space.sharingSetting.sharedUsers.length;
      // The page sends the invitation's address, or the user's name for an entry without one.
      space.sharingSetting.sharedUsers = space.sharingSetting.sharedUsers.filter(
        (s) => s.inviteEmail.toLowerCase() !== email && (s.userName ?? '').toLowerCase() !== email,
      );
      if (space.sharingSetting.sharedUsers.length === before) throw new ServiceError(404, 'That person has no access to this space');
      return sharingReply(space);
    },
  },
  {
    method: 'GET',
    pattern: `${API}/spaces/:spaceId/public`,
    access: 'signed-in',
    handle(ctx) {
      const space = ownedSpace(ctx, ctx.params.spaceId);
      const pageOrigin = ctx.req.headers.origin ?? 'http://localhost:9527';
      return ok(`${pageOrigin}/public/spaces/${encodeURIComponent(space.id)}?token=${encodeURIComponent(space.publicToken)}`);
    },
  },
  {
    method: 'POST',
    pattern: `${API}/spaces/:spaceId/clone`,
    access: 'signed-in',
    handle(ctx) {
      const owner = assertOwnUserId(ctx, bodyFields(ctx).userId);
      const source = ctx.db.spaces.get(ctx.params.spaceId);
      const open = source && (canSee(source, owner) || source.sharingSetting.isPublic);
      if (!source || !open) throw new ServiceError(404, 'Space not found');
      const id = ctx.db.nextId('space');
      const at = now();
      const copy: SpaceRecord = {
        ...source,
        id,
        title: `${source.title} (copy)`,
        ownerId: owner.id,
        sharingSetting: { isPublic: false, sharedUsers: [], sharedTeams: [] },
        publicToken: randomBytes(9).toString('hex'),
        resources: source.resources.map((r) => ({ ...r, id: ctx.db.nextId('res'), playlists: [] })),
        createdAt: at,
        updatedAt: at,
      };
      ctx.db.spaces.set(id, copy);
      return ok(spaceView(ctx.db, copy));
    },
  },
  {
    method: 'POST',
    pattern: `${API}/spaces/:spaceId/accept-invitation`,
    // Invitation links are opened before any sign-in, so the route is open;
    // what it accepts is checked here instead: only a registered invitation,
    // and with a session only the session's own.
    access: 'open',
    handle(ctx) {
      const invitee = inviteeOf(ctx, bodyFields(ctx));
      const space = ctx.db.spaces.get(ctx.params.spaceId);
      const invitation = space?.sharingSetting.sharedUsers.find((s) => s.inviteEmail.toLowerCase() === invitee.email.toLowerCase());
      if (!space || !invitation || invitation.invitationStatus === 'declined' || invitation.invitationStatus === 'expired') {
        throw new ServiceError(403, 'There is no invitation to this space for this account');
      }
      invitation.invitationStatus = 'accepted';
      const profile = userByEmail(ctx.db, invitee.email);
      if (profile) invitation.userName = profile.name;
      return ok({ success: true, message: 'Invitation accepted', data: spaceView(ctx.db, space) });
    },
  },
  {
    method: 'GET',
    pattern: `${API}/user/:userId/resources`,
    access: 'signed-in',
    handle(ctx) {
      const me = assertOwnUserId(ctx, ctx.params.userId);
      const rows = ownSpaces(ctx, me.id).flatMap((space) =>
        space.resources.map((r) => {
          const analysis = ctx.db.analyses.get(r.id);
          const branches = analysis?.analysis.hierarchy.branches ?? [];
          const duration = typeof r.metadata.duration === 'number' ? r.metadata.duration : 0;
          return {
            id: r.id,
            title: r.title,
            link: r.link,
            spaceTitle: space.title,
            contentType: r.resourceType,
            duration,
            metadata: { duration: r.metadata.duration, length: r.metadata.length },
            insightCount: branches.reduce((n, b) => n + b.subbranches.length, 0),
            cardCount: 0,
            mapCount: analysis ? 1 : 0,
            status: analysis ? 'analyzed' : 'pending',
            highlights: branches.map((b) => b.name),
          };
        }),
      );
      return ok(pageOf(rows, ctx.query, 50));
    },
  },
];
