import type { Db } from '../../db';
import type { GoalRecord } from '../goals/tables';
import type { ResourceRecord, SpaceRecord } from '../spaces/tables';

interface Candidate {
  space: SpaceRecord;
  resource: ResourceRecord;
}

function readableSpaces(db: Db, userId: string, email: string): SpaceRecord[] {
  return [...db.spaces.values()].filter(
    (space) =>
      space.ownerId === userId ||
      space.sharingSetting.sharedUsers.some(
        (user) => user.inviteEmail.toLowerCase() === email.toLowerCase() && user.invitationStatus === 'accepted',
      ),
  );
}

function keywordsOf(goal: GoalRecord): string[] {
  const model = goal.payload.model as { keywords?: { term?: unknown }[] } | null | undefined;
  return (model?.keywords ?? []).flatMap((keyword) => (typeof keyword.term === 'string' ? [keyword.term] : []));
}

function learned(resource: ResourceRecord): boolean {
  const counts = resource.learningCounts;
  return counts !== undefined && counts.Learned > 0 && counts.New === 0;
}

/**
 * The queue the service would recommend for a goal: one knowledge gap per
 * keyword of the goal's model, filled by the readable resources whose title or
 * description names the keyword; unlearned resources are queued in gap order.
 */
export function buildQueue(db: Db, goal: GoalRecord, userId: string, email: string) {
  const candidates: Candidate[] = readableSpaces(db, userId, email).flatMap((space) =>
    space.resources.map((resource) => ({ space, resource })),
  );
  const nodes: Record<string, unknown>[] = [
    { id: `goal:${goal.id}`, type: 'goal', label: String(goal.payload.goalText ?? '') },
  ];
  const edges: { source: string; target: string }[] = [];
  const matched = new Map<string, Candidate>();

  for (const term of keywordsOf(goal)) {
    const gapId = `gap:${goal.id}:${term}`;
    nodes.push({ id: gapId, type: 'gap', lens: term, summary: `Resources about ${term}` });
    for (const candidate of candidates) {
      const text = `${candidate.resource.title} ${candidate.resource.description}`.toLowerCase();
      if (!text.includes(term)) continue;
      matched.set(candidate.resource.id, candidate);
      edges.push({ source: gapId, target: `res:${candidate.resource.id}` });
    }
  }

  const items = [...matched.values()];
  for (const { space, resource } of items) {
    const counts = resource.learningCounts;
    nodes.push({
      id: `res:${resource.id}`,
      type: 'resource',
      title: resource.title,
      resourceType: resource.resourceType,
      link: resource.link,
      learned: learned(resource),
      gapScore: 0.5,
      situationLearnedCount: counts?.Learned,
      situationTotalCount: counts ? counts.Learned + counts.New : undefined,
      resourceId: resource.id,
      spaceId: space.id,
    });
  }

  const queue = items
    .filter(({ resource }) => !learned(resource))
    .map(({ space, resource }) => ({
      spaceId: space.id,
      resourceId: resource.id,
      resourceType: resource.resourceType,
      link: resource.link,
      title: resource.title,
      createdAt: resource.createdAt,
      duration: typeof resource.metadata.duration === 'number' ? resource.metadata.duration : undefined,
      situationLearnedCount: resource.learningCounts?.Learned,
      situationTotalCount: resource.learningCounts ? resource.learningCounts.Learned + resource.learningCounts.New : undefined,
    }));
  const learnedCount = items.length - queue.length;
  const totalSituationCount = items.reduce((sum, { resource }) => sum + (resource.learningCounts ? resource.learningCounts.Learned + resource.learningCounts.New : 0), 0);
  const totalSituationLearned = items.reduce((sum, { resource }) => sum + (resource.learningCounts?.Learned ?? 0), 0);

  return {
    goalId: goal.id,
    queue,
    coverageScore: totalSituationCount > 0 ? totalSituationLearned / totalSituationCount : items.length > 0 ? learnedCount / items.length : 0,
    learnedCount,
    totalCandidates: items.length,
    totalSituationCount,
    totalSituationLearned,
    nodes,
    edges,
  };
}
