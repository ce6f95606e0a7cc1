import { describe, expect, it, vi } from 'vitest';
import { buildMapGraph, estimateNodeHeight, keepUnchanged, makeMapEdge, MAP_BRANCH_COLORS, mapGraphOf } from './buildMapGraph';
import { formatCommentAge } from './commentAge';
import { jumpToReference } from './jumpToReference';
import { commitNodeLabelEdit } from './labelEdit';

const positions = (analysis: Parameters<typeof buildMapGraph>[0]) =>
  Object.fromEntries(buildMapGraph(analysis).nodes.map((n) => [n.id, [n.position.x, n.position.y]]));

describe('the map layout', () => {
  it('centres single references on their sub-branch and starts the next branch below the lowest node', () => {
    const analysis = {
      branches: [
        {
          name: 'Costs',
          interest_type: 'concept',
          subbranches: [
            { name: 'Hardware', interest_type: 'insight', references: ['r'.repeat(20)] },
            { name: 'People', interest_type: 'insight', references: ['s'.repeat(100)] },
          ],
        },
        { name: 'Benefits', interest_type: 'concept', subbranches: [] },
      ],
    };
    expect(positions(analysis)).toEqual({
      'branch-0': [20, 100],
      'branch-0-sub-0': [380, 100],
      'branch-0-sub-0-ref-0': [760, 136],
      'branch-0-sub-1': [380, 227],
      'branch-0-sub-1-ref-0': [760, 233],
      'branch-1': [20, 354],
    });
  });

  it('stacks several references from the top of their sub-branch, each 10 px below the one before', () => {
    const analysis = { branches: [{ name: 'B', subbranches: [{ name: 'S', references: ['a'.repeat(31), 'b'] }] }] };
    expect(positions(analysis)).toMatchObject({ 'branch-0-sub-0-ref-0': [760, 100], 'branch-0-sub-0-ref-1': [760, 180] });
  });

  it('keeps a branch without sub-branches from being covered by the next', () => {
    const analysis = { branches: [{ name: 'Alone', interest_type: 'concept' }, { name: 'Next' }] };
    expect(positions(analysis)['branch-1']).toEqual([20, 100 + 50 + 28 + 10]);
  });

  it.each([
    [30, 50],
    [31, 70],
    [0, 30],
  ])('estimates a text of %i characters at %i px', (length, height) => {
    expect(estimateNodeHeight('x'.repeat(length))).toBe(height);
  });

  it('names, labels, colours and joins the nodes, with no root and nothing without branches', () => {
    const branches = [0, 1, 2, 3, 4].map((i) => ({ name: `B${i}`, interest_type: 't', subbranches: [] as { name: string; references: string[] }[] }));
    branches[0].subbranches.push({ name: 'Sub', references: ['See https://example.org/a?b=1 now'] });
    const { nodes, edges } = buildMapGraph({ branches });
    expect(nodes.map((n) => [n.id, n.data.label, n.data.color, n.className, n.data.level])).toEqual([
      ['branch-0', '1. B0', MAP_BRANCH_COLORS[0], 'branch-node', 1],
      ['branch-0-sub-0', 'Sub', MAP_BRANCH_COLORS[0], 'subbranch-node', 2],
      ['branch-0-sub-0-ref-0', 'See https://example.org/a?b=1 now', '#ffffff', 'reference-node', 3],
      ['branch-1', '2. B1', '#90ee90', 'branch-node', 1],
      ['branch-2', '3. B2', '#ba55d3', 'branch-node', 1],
      ['branch-3', '4. B3', '#adff2f', 'branch-node', 1],
      ['branch-4', '5. B4', '#ff69b4', 'branch-node', 1],
    ]);
    expect(nodes[2].data).toMatchObject({ interestType: 'reference', url: 'https://example.org/a?b=1' });
    expect(edges).toEqual([makeMapEdge('branch-0', 'branch-0-sub-0'), makeMapEdge('branch-0-sub-0', 'branch-0-sub-0-ref-0')]);
    expect(edges[0]).toMatchObject({ id: 'e-branch-0-branch-0-sub-0', sourceHandle: 'right', targetHandle: 'left', type: 'smoothstep' });
    expect(buildMapGraph({} as never)).toEqual({ nodes: [], edges: [] });
  });

  it('gives each node its guessed box and its handles, so a node out of view is placed without being drawn', () => {
    const { nodes } = buildMapGraph({ branches: [{ name: 'Costs', interest_type: 'concept', subbranches: [{ name: 'Hardware', references: ['r'] }] }] });
    expect(nodes.map((n) => [n.initialWidth, n.initialHeight, n.handles?.map((h) => `${h.id} ${h.x},${h.y}`)])).toEqual([
      [300, 78, ['right 300,39']],
      [300, 50, ['left 0,25', 'right 300,25']],
      [400, 50, ['left 0,25']],
    ]);
  });
});

describe('rebuilding the map', () => {
  const analysis = (first: string, second = 'Benefits') => ({
    branches: [
      { name: first, interest_type: 'concept', subbranches: [{ name: 'Hardware', references: ['r1', 'r2'] }] },
      { name: second, interest_type: 'concept', subbranches: [{ name: 'Time', references: ['r3'] }] },
    ],
  });

  it('lays an analysis out once, however often the map opens on it', () => {
    const shown = analysis('Costs');
    expect(mapGraphOf(shown)).toBe(mapGraphOf(shown));
    expect(mapGraphOf(analysis('Costs'))).not.toBe(mapGraphOf(shown));
  });

  it.each([
    ['a renamed branch', analysis('Running costs'), ['branch-0']],
    ['a reply that changes nothing', analysis('Costs'), []],
    ['a renamed branch further down', analysis('Costs', 'Gains'), ['branch-1']],
  ])('keeps every node but what %s changes, and every edge', (_case, next, changed) => {
    const before = buildMapGraph(analysis('Costs'));
    const after = keepUnchanged(before.nodes, buildMapGraph(next), before.edges);
    expect(after.nodes.filter((node, i) => node !== before.nodes[i]).map((node) => node.id)).toEqual(changed);
    expect(after.edges.every((edge, i) => edge === before.edges[i])).toBe(true);
  });

  it('puts a node moved by hand back in its place and drops edges drawn by hand', () => {
    const before = buildMapGraph(analysis('Costs'));
    const moved = before.nodes.map((node) => (node.id === 'branch-1' ? { ...node, position: { x: 500, y: 500 } } : node));
    const drawn = [...before.edges, { id: 'xy-edge__branch-0-branch-1', source: 'branch-0', target: 'branch-1' }];
    const after = keepUnchanged(moved, buildMapGraph(analysis('Costs')), drawn);
    expect(after.nodes.find((node) => node.id === 'branch-1')?.position).toEqual({ x: 20, y: before.nodes[4].position.y });
    expect(after.edges.map((edge) => edge.id)).toEqual(before.edges.map((edge) => edge.id));
  });
});

describe('committing a label', () => {
  it.each([
    ['a renamed branch, without its number', 'branch-1', '2. Costs', '2. Running costs', { type: 'branch', branchIndex: 1, field: 'name' }, 'Running costs'],
    ['a sub-branch, keeping its point', 'branch-0-sub-3', 'Release plan', '  Release 2.0 plan ', { type: 'subbranch', branchIndex: 0, subbranchIndex: 3, field: 'name' }, 'Release 2.0 plan'],
  ])('sends %s', (_case, id, label, edited, nodeLocation, value) => {
    expect(commitNodeLabelEdit(id, label, edited, 'an-1')).toEqual({ send: true, nodeLocation, value });
  });

  it.each([
    ['an unchanged branch', 'branch-1', '2. Costs', ' 2. Costs', 'an-1'],
    ['a branch whose number alone changed', 'branch-1', '2. Costs', '7. Costs', 'an-1'],
    ['a reference', 'branch-0-sub-0-ref-0', 'Old', 'New', 'an-1'],
    ['a node without a branch index', 'note', 'Old', 'New', 'an-1'],
    ['an edit without an analysis', 'branch-0', '1. Old', 'New', ''],
  ])('sends nothing for %s', (_case, id, label, edited, analysisId) => {
    expect(commitNodeLabelEdit(id, label, edited, analysisId)).toEqual({ send: false });
  });
});

describe('jumping from a reference', () => {
  it.each([
    ['(01:02:03) The gist', { seconds: 3723 }],
    ['  [12:30] Step against the gradient', { seconds: 750 }],
    ['(P3) A figure', { place: { page: 3 } }],
    ['(P0) Nowhere', {}],
    ['See (L12:C4)', { place: { line: 12, char: 4 } }],
    ['(00:00) The start', {}],
    ['No marker at all', {}],
  ])('%s', (text, expected: { seconds?: number; place?: object }) => {
    const targets = { onTimestampChange: vi.fn(), onPdfLocationChange: vi.fn() };
    jumpToReference(text, targets);
    expect(targets.onTimestampChange.mock.calls).toEqual(expected.seconds ? [[expected.seconds]] : []);
    expect(targets.onPdfLocationChange.mock.calls).toEqual(expected.place ? [[expected.place]] : []);
  });
});

describe("a comment's age on the map", () => {
  const now = Date.parse('2026-12-16T12:00:00Z');
  const ago = (seconds: number) => new Date(now - seconds * 1000).toISOString();
  it.each([
    [59.4, '59s'],
    [59.6, '1m'],
    [89, '1m'],
    [90, '2m'],
    [3569, '59m'],
    [3570, '1h'],
    [86_400, '1d'],
  ])('%f seconds read %s', (seconds, text) => {
    expect(formatCommentAge(ago(seconds), now)).toBe(text);
  });

  it('reads nothing for a time that is none', () => {
    expect(formatCommentAge('soon', now)).toBe('');
  });
});
