import type { Edge, Node } from '@xyflow/react';
import type { AnalysisBranch, ResourceAnalysis } from '../../foundation/records';

/** The text colours of branches, chosen by the branch's index; sub-branches take their branch's. */
export const MAP_BRANCH_COLORS = ['#ff69b4', '#90ee90', '#ba55d3', '#adff2f'];
const REFERENCE_COLOR = '#ffffff';

const BRANCH_X = 20;
const SUBBRANCH_X = 380;
const REFERENCE_X = 760;
const FIRST_Y = 100;
const GAP = 10;
/** What an interest tag above a label adds to its node's height. */
const TAG_HEIGHT = 28;

export interface MapNodeData extends Record<string, unknown> {
  label: string;
  interestType?: string;
  level: 1 | 2 | 3;
  color: string;
  branch?: AnalysisBranch;
  /** A reference's first web address. */
  url?: string;
}

export type MapGraphNode = Node<MapNodeData>;

/** A node's height as the layout guesses it: 20 px per started 30 characters, plus 30. */
export function estimateNodeHeight(text: string): number {
  return 20 * Math.ceil(text.length / 30) + 30;
}

/** The edge between two nodes of the map: from the right handle to the left one, dashed and flowing. */
export function makeMapEdge(source: string, target: string): Edge {
  return {
    id: `e-${source}-${target}`,
    source,
    target,
    sourceHandle: 'right',
    targetHandle: 'left',
    type: 'smoothstep',
    style: { strokeDasharray: '5 5', animation: 'dashedFlow 1s linear infinite', vectorEffect: 'non-scaling-stroke' },
  };
}

function firstWebAddress(text: string): string | undefined {
  return /https?:\/\/\S+/.exec(text)?.[0];
}

/**
 * Lays the analysis out left to right: branches at x 20, their sub-branches
 * at 380, the sub-branches' references at 760. A sub-branch's single
 * reference is centred on it; several stack downwards. Each branch starts
 * below the lowest node of the one before.
 */
export function buildMapGraph(analysisData: Partial<ResourceAnalysis['hierarchy']> | null | undefined): { nodes: MapGraphNode[]; edges: Edge[] } {
  const nodes: MapGraphNode[] = [];
  const edges: Edge[] = [];
  if (!Array.isArray(analysisData?.branches)) return { nodes, edges };

  let y = FIRST_Y;
  analysisData.branches.forEach((branch, i) => {
    const branchId = `branch-${i}`;
    const color = MAP_BRANCH_COLORS[i % MAP_BRANCH_COLORS.length];
    const label = `${i + 1}. ${branch.name}`;
    nodes.push({
      id: branchId,
      position: { x: BRANCH_X, y },
      className: 'branch-node',
      data: { label, interestType: branch.interest_type, level: 1, color, branch },
    });
    const subbranches = branch.subbranches ?? [];
    // A branch without sub-branches still takes its own height, so the next one does not cover it.
    let m = subbranches.length > 0 ? y : y + estimateNodeHeight(label) + (branch.interest_type ? TAG_HEIGHT : 0) + GAP;
    subbranches.forEach((sub, j) => {
      const subId = `${branchId}-sub-${j}`;
      nodes.push({
        id: subId,
        position: { x: SUBBRANCH_X, y: m },
        className: 'subbranch-node',
        data: { label: sub.name, interestType: sub.interest_type, level: 2, color },
      });
      edges.push(makeMapEdge(branchId, subId));
      const g = estimateNodeHeight(sub.name) + (sub.interest_type ? TAG_HEIGHT : 0);
      const centre = m + g / 2;
      const references = sub.references ?? [];
      let r = m;
      references.forEach((text, k) => {
        const l = estimateNodeHeight(text);
        let at: number;
        if (references.length === 1) {
          at = centre - l / 2 + 22;
          r = m + l + GAP;
        } else {
          at = r;
          r += l + GAP;
        }
        const refId = `${subId}-ref-${k}`;
        const url = firstWebAddress(text);
        nodes.push({
          id: refId,
          position: { x: REFERENCE_X, y: at },
          className: 'reference-node',
          data: { label: text, interestType: 'reference', level: 3, color: REFERENCE_COLOR, ...(url ? { url } : {}) },
        });
        edges.push(makeMapEdge(subId, refId));
      });
      m = Math.max(r, m + 1.5 * g + GAP);
    });
    y = m;
  });
  return { nodes, edges };
}
