import type {
  FocusGraphEdge,
  FocusGraphNode,
  GapGraphNode,
  GoalGraphNode,
  ResourceGraphNode,
} from '../gapQueue';

export const MAX_RESOURCES_PER_GAP = 10;

const GOAL_Y = 30;
const GAP_Y = 240;
const RESOURCE_TOP = 392;
const RESOURCE_STEP = 96;
const GAP_STEP = 170;
const GAP_LEFT = 35;

const GOAL_EDGE_STYLE = { stroke: 'rgba(196, 181, 253, 0.28)', strokeWidth: 1.25 };
const LEARNED_EDGE_STYLE = { stroke: 'rgba(94, 234, 212, 0.85)', strokeWidth: 1.35 };
const OPEN_EDGE_STYLE = {
  stroke: 'rgba(255,255,255,0.12)',
  strokeWidth: 1,
  strokeDasharray: '5 4',
};

export interface LaidOutGapData extends GapGraphNode {
  learnedInGap: number;
  totalInGap: number;
  gapCoverageRatio: number;
  gapIndex: number;
  hiddenResourceCount?: number;
  [key: string]: unknown;
}

export type LaidOutGoalData = GoalGraphNode & Record<string, unknown>;
export type LaidOutResourceData = ResourceGraphNode & Record<string, unknown>;

interface LaidOutNode<Type extends string, Data> {
  id: string;
  type: Type;
  position: { x: number; y: number };
  data: Data;
  draggable: true;
}

export type FocusLayoutNode =
  | LaidOutNode<'goalNode', LaidOutGoalData>
  | LaidOutNode<'gapNode', LaidOutGapData>
  | LaidOutNode<'resourceNode', LaidOutResourceData>;

export interface FocusLayoutEdge {
  id: string;
  source: string;
  target: string;
  style: Record<string, string | number>;
  type: 'bezier';
}

export interface FocusGraphLayout {
  rfNodes: FocusLayoutNode[];
  rfEdges: FocusLayoutEdge[];
}

interface GapGroup {
  head: GapGraphNode;
  resourceIds: string[];
}

function lensKey(gap: GapGraphNode): string {
  // toUpperCase, not toLocaleUpperCase: a Turkish locale must not split "ai" from "AI".
  return (gap.lens ?? '').trim().toUpperCase();
}

function groupGapsByLens(gaps: GapGraphNode[], edges: FocusGraphEdge[]): GapGroup[] {
  const linked = new Map<string, string[]>();
  for (const edge of edges) {
    if (!edge.source.startsWith('gap:') || !edge.target.startsWith('res:')) continue;
    const list = linked.get(edge.source) ?? [];
    list.push(edge.target);
    linked.set(edge.source, list);
  }
  const groups = new Map<string, GapGroup>();
  for (const gap of gaps) {
    const key = lensKey(gap);
    let group = groups.get(key);
    if (!group) {
      group = { head: gap, resourceIds: [] };
      groups.set(key, group);
    }
    group.resourceIds.push(...(linked.get(gap.id) ?? []));
  }
  return [...groups.values()];
}

function rankResources(
  ids: string[],
  resources: Map<string, ResourceGraphNode>,
): ResourceGraphNode[] {
  const present = ids.flatMap((id) => {
    const node = resources.get(id);
    return node ? [node] : [];
  });
  // Array.prototype.sort is stable, so equal entries keep their edge order.
  return present.sort(
    (a, b) =>
      Number(Boolean(b.learned)) - Number(Boolean(a.learned)) ||
      (b.gapScore ?? 0) - (a.gapScore ?? 0),
  );
}

// The goal on top, one node per lens in a row under it, and a column of the
// lens's best resources under each gap. A resource filling two lenses gets a
// node under each, with an id of its own per gap: the graph library needs
// unique ids, and a shared one drags and selects both copies at once.
export function buildFocusGraphLayout(
  nodes: FocusGraphNode[],
  edges: FocusGraphEdge[],
): FocusGraphLayout {
  const goal = nodes.find((node): node is GoalGraphNode => node.type === 'goal');
  const gaps = nodes.filter((node): node is GapGraphNode => node.type === 'gap');
  const resources = new Map<string, ResourceGraphNode>();
  for (const node of nodes) {
    if (node.type === 'resource' && !resources.has(node.id)) resources.set(node.id, node);
  }

  const groups = groupGapsByLens(gaps, edges);
  const count = groups.length;
  const centre = Math.max(1280, 200 + GAP_STEP * Math.max(0, count - 1)) / 2;

  const rfNodes: FocusLayoutNode[] = [];
  const rfEdges: FocusLayoutEdge[] = [];

  if (goal) {
    rfNodes.push({
      id: goal.id,
      type: 'goalNode',
      position: { x: centre - 150, y: GOAL_Y },
      data: { ...goal },
      draggable: true,
    });
  }

  groups.forEach((group, gapIndex) => {
    const gapId = group.head.id;
    const distinct = [...new Set(group.resourceIds)];
    const learnedInGap = distinct.filter((id) => resources.get(id)?.learned === true).length;
    const totalInGap = distinct.length;
    const ranked = rankResources(distinct, resources);
    const placed = ranked.slice(0, MAX_RESOURCES_PER_GAP);
    const hidden = ranked.length - placed.length;
    const x = count === 1 ? centre - 65 : GAP_LEFT + GAP_STEP * gapIndex;

    const data: LaidOutGapData = {
      ...group.head,
      learnedInGap,
      totalInGap,
      gapCoverageRatio: totalInGap === 0 ? 0 : learnedInGap / totalInGap,
      gapIndex,
    };
    if (hidden > 0) data.hiddenResourceCount = hidden;
    rfNodes.push({ id: gapId, type: 'gapNode', position: { x, y: GAP_Y }, data, draggable: true });

    if (goal) {
      rfEdges.push({
        id: `e-goal-${gapId}`,
        source: goal.id,
        target: gapId,
        style: GOAL_EDGE_STYLE,
        type: 'bezier',
      });
    }

    placed.forEach((resource, k) => {
      const nodeId = `${gapId}::${resource.id}`;
      rfNodes.push({
        id: nodeId,
        type: 'resourceNode',
        position: { x, y: RESOURCE_TOP + RESOURCE_STEP * k },
        data: { ...resource },
        draggable: true,
      });
      rfEdges.push({
        id: `e-${gapId}-${resource.id}`,
        source: gapId,
        target: nodeId,
        style: resource.learned ? LEARNED_EDGE_STYLE : OPEN_EDGE_STYLE,
        type: 'bezier',
      });
    });
  });

  return { rfNodes, rfEdges };
}
