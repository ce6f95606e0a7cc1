/** The stand-in's in-memory records, shaped as the service sends them. */

export interface UserRecord {
  id: string;
  email: string;
  name: string;
  createdAt: string;
}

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

export interface PlaylistRecord {
  id: string;
  spaceId: string;
  name: string;
  resourceIds: string[];
}

export interface AnalysisBranchRecord {
  name: string;
  interest_type: string;
  subbranches: { name: string; interest_type: string; references: string[] }[];
}

export interface AnalysisRecord {
  analysis: { analysis_id: string; root?: string; hierarchy: { branches: AnalysisBranchRecord[] } };
  questions: Record<string, { id: string; text: string; timestamp: string; reasoning: string }[]>;
  causal: Record<string, unknown>;
}

export interface MemorySectionRecord {
  memoryId: string;
  signalUsefulness: string;
  learningStatus: string;
  posts: { id: string; type: string; title: string; content: string; inspiredBy?: string }[];
}

export interface GoalRecord {
  id: string;
  userId: string;
  memoryType: string;
  isActive: boolean;
  createdAt: string;
  payload: Record<string, unknown>;
}

export class Db {
  readonly users = new Map<string, UserRecord>();
  readonly spaces = new Map<string, SpaceRecord>();
  readonly playlists = new Map<string, PlaylistRecord>();
  /** Insight maps and questions by resource id. */
  readonly analyses = new Map<string, AnalysisRecord>();
  /** Learning-memory sections by "spaceId/resourceId". */
  readonly memory = new Map<string, Record<string, MemorySectionRecord>>();
  readonly userMemories: GoalRecord[] = [];
  private counter = 0;

  nextId(prefix: string): string {
    this.counter += 1;
    return `${prefix}-${this.counter}`;
  }

  userByEmail(email: string): UserRecord | undefined {
    const wanted = email.toLowerCase();
    for (const user of this.users.values()) if (user.email.toLowerCase() === wanted) return user;
    return undefined;
  }

  findResource(resourceId: string): { space: SpaceRecord; resource: ResourceRecord } | undefined {
    for (const space of this.spaces.values()) {
      const resource = space.resources.find((r) => r.id === resourceId);
      if (resource) return { space, resource };
    }
    return undefined;
  }

  /** Whether the user owns the space or was invited to it (and has not declined). */
  canSee(space: SpaceRecord, user: UserRecord): boolean {
    return space.ownerId === user.id || this.isInvited(space, user);
  }

  isInvited(space: SpaceRecord, user: UserRecord): boolean {
    return space.sharingSetting.sharedUsers.some(
      (s) => s.inviteEmail.toLowerCase() === user.email.toLowerCase() && s.invitationStatus !== 'declined',
    );
  }

  spaceView(space: SpaceRecord): Record<string, unknown> {
    const owner = this.users.get(space.ownerId);
    const { ownerId: _ownerId, ...rest } = space;
    void _ownerId;
    return {
      ...rest,
      user: owner ? { id: owner.id, name: owner.name, email: owner.email } : null,
      resourceCount: space.resources.length,
    };
  }
}
