import type { Db } from '../../db';
import type { UserRecord } from '../users/tables';

export interface SharedUserRecord {
  inviteEmail: string;
  userName: string;
  invitationStatus: 'pending' | 'accepted' | 'expired' | 'declined';
}

export interface ResourceRecord {
  id: string;
  link: string;
  title: string;
  description: string;
  resourceType: string;
  metadata: Record<string, unknown>;
  learningCounts?: { New: number; Learned: number };
  tagHighlights?: Record<string, { count: number; highlights: string[] }>;
  playlists: { id: string; name: string }[];
  extractionId: string;
  createdAt: string;
  updatedAt: string;
}

export interface SpaceRecord {
  id: string;
  title: string;
  description: string;
  ownerId: string;
  sharingSetting: { isPublic: boolean; sharedUsers: SharedUserRecord[]; sharedTeams: string[] };
  publicToken: string;
  resources: ResourceRecord[];
  createdAt: string;
  updatedAt: string;
}

declare module '../../db' {
  interface Db {
    /** Spaces by id, each holding its resources. */
    spaces: Map<string, SpaceRecord>;
  }
}

export const spaceTables = (): Pick<Db, 'spaces'> => ({ spaces: new Map() });

export function findResource(db: Db, resourceId: string): { space: SpaceRecord; resource: ResourceRecord } | undefined {
  for (const space of db.spaces.values()) {
    const resource = space.resources.find((r) => r.id === resourceId);
    if (resource) return { space, resource };
  }
  return undefined;
}

function invitation(space: SpaceRecord, user: UserRecord): SharedUserRecord | undefined {
  return space.sharingSetting.sharedUsers.find((s) => s.inviteEmail.toLowerCase() === user.email.toLowerCase());
}

/** Whether the user was invited to the space and has not declined: it lists among the spaces shared with them. */
export function isInvited(space: SpaceRecord, user: UserRecord): boolean {
  const found = invitation(space, user);
  return found !== undefined && found.invitationStatus !== 'declined';
}

/** Whether the user may open the space: its owner, or an invitee who accepted. */
export function canSee(space: SpaceRecord, user: UserRecord): boolean {
  return space.ownerId === user.id || invitation(space, user)?.invitationStatus === 'accepted';
}

/** A space as the service sends it: its owner in place of the owner's id, and its resource count. */
export function spaceView(db: Db, space: SpaceRecord): Record<string, unknown> {
  const owner = db.users.get(space.ownerId);
  const { ownerId: _ownerId, ...rest } = space;
  void _ownerId;
  return {
    ...rest,
    user: owner ? { id: owner.id, name: owner.name, email: owner.email } : null,
    resourceCount: space.resources.length,
  };
}
