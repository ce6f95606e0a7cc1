import { Position, type Edge, type Node } from '@xyflow/react';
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

/** Node widths as the style sheet sets them. */
const BOX_WIDTH = 300;
const REFERENCE_WIDTH = 400;

/**
 * What React Flow needs to place a node it has not drawn yet: its box as the
 * layout guesses it and its two handles at mid-height. With them a node
 * outside the view is never drawn just to be measured, so a large map draws
 * only what is seen; a drawn node is measured and placed by its real box.
 */
function drawingHints(level: 1 | 2 | 3, height: number): Pick<MapGraphNode, 'initialWidth' | 'initialHeight' | 'handles'> {
  const width = level === 3 ? REFERENCE_WIDTH : BOX_WIDTH;
  const handles: NonNullable<MapGraphNode['handles']> = [];
  if (level !== 1) handles.push({ id: 'left', type: 'target', position: Position.Left, x: 0, y: height / 2 });
  if (level !== 3) handles.push({ id: 'right', type: 'source', position: Position.Right, x: width, y: height / 2 });
  return { initialWidth: width, initialHeight: height, handles };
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
export function buildMapGraph(analysisData: Partial<ResourceAnalysis['hierarchy']> | null | undefined): MapGraph {
  const nodes: MapGraphNode[] = [];
  const edges: Edge[] = [];
  if (!Array.isArray(analysisData?.branches)) return { nodes, edges };

  let y = FIRST_Y;
  analysisData.branches.forEach((branch, i) => {
    const branchId = `branch-${i}`;
    const color = MAP_BRANCH_COLORS[i % MAP_BRANCH_COLORS.length];
    const label = `${i + 1}. ${branch.name}`;
    const branchHeight = estimateNodeHeight(label) + (branch.interest_type ? TAG_HEIGHT : 0);
    nodes.push({
      id: branchId,
      position: { x: BRANCH_X, y },
      className: 'branch-node',
      data: { label, interestType: branch.interest_type, level: 1, color, branch },
      ...drawingHints(1, branchHeight),
    });
    const subbranches = branch.subbranches ?? [];
    // A branch without sub-branches still takes its own height, so the next one does not cover it.
    let m = subbranches.length > 0 ? y : y + branchHeight + GAP;
    subbranches.forEach((sub, j) => {
      const subId = `${branchId}-sub-${j}`;
      const g = estimateNodeHeight(sub.name) + (sub.interest_type ? TAG_HEIGHT : 0);
      nodes.push({
        id: subId,
        position: { x: SUBBRANCH_X, y: m },
        className: 'subbranch-node',
        data: { label: sub.name, interestType: sub.interest_type, level: 2, color },
        ...drawingHints(2, g),
      });
      edges.push(makeMapEdge(branchId, subId));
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
          ...drawingHints(3, l),
        });
        edges.push(makeMapEdge(subId, refId));
      });
      m = Math.max(r, m + 1.5 * g + GAP);
    });
    y = m;
  });
  return { nodes, edges };
}

export interface MapGraph {
  nodes: MapGraphNode[];
  edges: Edge[];
}

const graphs = new WeakMap<object, MapGraph>();

/**
 * The analysis's graph, laid out once for each analysis the store holds: the
 * map opened again on the same analysis takes the same nodes and edges.
 */
export function mapGraphOf(analysisData: Partial<ResourceAnalysis['hierarchy']> | null | undefined): MapGraph {
  if (!analysisData) return buildMapGraph(analysisData);
  let graph = graphs.get(analysisData);
  if (!graph) {
    graph = buildMapGraph(analysisData);
    graphs.set(analysisData, graph);
  }
  return graph;
}

function sameData(shown: MapNodeData, built: MapNodeData): boolean {
  const keys = Object.keys(built);
  if (keys.length !== Object.keys(shown).length) return false;
  return keys.every((key) =>
    key === 'branch' ? JSON.stringify(shown.branch) === JSON.stringify(built.branch) : shown[key] === built[key],
  );
}

/**
 * A new build of the graph over the one shown: every node whose place, kind
 * and data are as the build has them stays the object it is (with what
 * React Flow measured of it), so a rename or a new analysis reply draws again
 * only the nodes that changed. A node moved by hand takes its built place
 * again, and edges the user drew are dropped, as with any build.
 */
export function keepUnchanged(shown: readonly MapGraphNode[], built: MapGraph, shownEdges: readonly Edge[]): MapGraph {
  const byId = new Map(shown.map((node) => [node.id, node]));
  const nodes = built.nodes.map((node) => {
    const current = byId.get(node.id);
    const same =
      current !== undefined &&
      current.position.x === node.position.x &&
      current.position.y === node.position.y &&
      current.className === node.className &&
      sameData(current.data, node.data);
    return same ? current : node;
  });
  const edgesById = new Map(shownEdges.map((edge) => [edge.id, edge]));
  const edges = built.edges.map((edge) => edgesById.get(edge.id) ?? edge);
  return { nodes, edges };
}
