import type { FocusGraphEdge, FocusGraphNode, GapQueue, GapQueueItem } from '../../web/home/focus/gapQueue';

export const LENSES = 20;
export const RESOURCES_PER_LENS = 15;

/**
 * A queue of `lenses` gaps with `perLens` resources each, every third one
 * learned, with falling scores; the drawn graph holds the goal, one node per
 * gap and at most ten resources under each.
 */
export function sampleQueue(goalId: string, lenses = LENSES, perLens = RESOURCES_PER_LENS): GapQueue {
  const nodes: FocusGraphNode[] = [{ id: `goal:${goalId}`, type: 'goal', label: 'Understand how neural networks learn' }];
  const edges: FocusGraphEdge[] = [];
  const queue: GapQueueItem[] = [];
  for (let lens = 0; lens < lenses; lens += 1) {
    const gapId = `gap:${lens}`;
    nodes.push({ id: gapId, type: 'gap', lens: `Lens ${lens}`, summary: `Resources about lens ${lens}` });
    for (let k = 0; k < perLens; k += 1) {
      const resourceId = `r-${lens}-${k}`;
      const learned = k % 3 === 0;
      const video = k % 2 === 0;
      const link = video ? `https://www.youtube.com/watch?v=${resourceId}` : `https://blog.example.org/${resourceId}`;
      const resourceType = video ? 'youtube' : 'webpage';
      const title = `Resource ${k} of lens ${lens}: a title long enough for two lines`;
      nodes.push({
        id: `res:${resourceId}`,
        type: 'resource',
        title,
        resourceType,
        link,
        learned,
        gapScore: 1 - k / perLens,
        situationLearnedCount: learned ? 3 : 1,
        situationTotalCount: 3,
        resourceId,
        spaceId: 'space-ml',
      });
      edges.push({ source: gapId, target: `res:${resourceId}` });
      if (!learned) queue.push({ spaceId: 'space-ml', resourceId, link, title, resourceType, situationLearnedCount: 1, situationTotalCount: 3 });
    }
  }
  const total = lenses * perLens;
  const learnedCount = total - queue.length;
  return { goalId, queue, coverageScore: learnedCount / total, learnedCount, totalCandidates: total, nodes, edges };
}
