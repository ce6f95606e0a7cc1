import { describe, expect, it } from 'vitest';
import type { FocusGraphEdge, FocusGraphNode, ResourceGraphNode } from '../gapQueue';
import { buildFocusGraphLayout } from './buildFocusGraphLayout';

const goal: FocusGraphNode = { id: 'goal:1', type: 'goal', label: 'Learn AI' };

function gap(id: string, lens?: string, summary?: string): FocusGraphNode {
  return { id: `gap:${id}`, type: 'gap', lens, summary };
}

function res(id: string, extra: Partial<ResourceGraphNode> = {}): ResourceGraphNode {
  return { id: `res:${id}`, type: 'resource', title: id, resourceId: id, spaceId: 's', ...extra };
}

function link(gapId: string, resId: string): FocusGraphEdge {
  return { source: `gap:${gapId}`, target: `res:${resId}` };
}

function byType(layout: ReturnType<typeof buildFocusGraphLayout>, type: string) {
  return layout.rfNodes.filter((node) => node.type === type);
}

describe('buildFocusGraphLayout positions', () => {
  it.each([
    { gaps: 1, goalX: 490, gapXs: [575] },
    { gaps: 2, goalX: 490, gapXs: [35, 205] },
    { gaps: 7, goalX: 490, gapXs: [35, 205, 375, 545, 715, 885, 1055] },
    { gaps: 8, goalX: 545, gapXs: [35, 205, 375, 545, 715, 885, 1055, 1225] },
  ])('$gaps gap(s): goal at $goalX, gaps at $gapXs', ({ gaps, goalX, gapXs }) => {
    const nodes = [goal, ...Array.from({ length: gaps }, (_, i) => gap(String(i), `lens ${i}`))];
    const layout = buildFocusGraphLayout(nodes, []);
    expect(byType(layout, 'goalNode')[0].position).toEqual({ x: goalX, y: 30 });
    expect(byType(layout, 'gapNode').map((node) => node.position)).toEqual(
      gapXs.map((x) => ({ x, y: 240 })),
    );
  });

  it('places the first ten resources in a column and counts the rest as hidden', () => {
    const ids = Array.from({ length: 13 }, (_, i) => `r${i}`);
    const layout = buildFocusGraphLayout(
      [goal, gap('a', 'AI'), ...ids.map((id) => res(id))],
      ids.map((id) => link('a', id)),
    );
    const placed = byType(layout, 'resourceNode');
    expect(placed.map((node) => node.position.y)).toEqual(
      Array.from({ length: 10 }, (_, k) => 392 + 96 * k),
    );
    expect(placed.at(-1)?.position.y).toBe(1256);
    expect(placed.every((node) => node.position.x === 575)).toBe(true);
    const gapData = byType(layout, 'gapNode')[0].data;
    expect(gapData).toMatchObject({ hiddenResourceCount: 3, totalInGap: 13 });
  });

  it('leaves hiddenResourceCount unset when everything fits', () => {
    const layout = buildFocusGraphLayout([gap('a', 'AI'), res('x')], [link('a', 'x')]);
    expect(byType(layout, 'gapNode')[0].data).not.toHaveProperty('hiddenResourceCount');
  });
});

describe('buildFocusGraphLayout merging', () => {
  it('merges lenses that differ only in case and blanks, keeping the first gap', () => {
    const layout = buildFocusGraphLayout(
      [goal, gap('1', ' ai ', 'first'), gap('2', 'AI', 'second'), gap('3', 'Ai'), gap('4', 'ML')],
      [link('2', 'b'), link('1', 'a'), link('3', 'c'), link('4', 'd')],
    );
    const gaps = byType(layout, 'gapNode');
    expect(gaps.map((node) => node.id)).toEqual(['gap:1', 'gap:4']);
    expect(gaps[0].data).toMatchObject({ lens: ' ai ', summary: 'first', totalInGap: 3, gapIndex: 0 });
    expect(gaps[1].data).toMatchObject({ gapIndex: 1, totalInGap: 1 });
  });

  it('upper-cases without locale rules', () => {
    const layout = buildFocusGraphLayout([gap('1', 'i'), gap('2', 'I')], []);
    expect(byType(layout, 'gapNode')).toHaveLength(1);
  });

  it('makes one node of all gaps without a lens', () => {
    const layout = buildFocusGraphLayout(
      [gap('1', undefined, 'Basics'), gap('2', '  ', 'Other'), gap('3')],
      [],
    );
    const gaps = byType(layout, 'gapNode');
    expect(gaps).toHaveLength(1);
    expect(gaps[0].data).toMatchObject({ id: 'gap:1', summary: 'Basics' });
  });
});

describe('buildFocusGraphLayout coverage and order', () => {
  it('counts a linked id without a node in the total but draws nothing for it', () => {
    const layout = buildFocusGraphLayout(
      [gap('a', 'AI'), res('y', { learned: true })],
      [link('a', 'y'), link('a', 'x'), link('a', 'y')],
    );
    expect(byType(layout, 'gapNode')[0].data).toMatchObject({
      learnedInGap: 1,
      totalInGap: 2,
      gapCoverageRatio: 0.5,
    });
    expect(byType(layout, 'resourceNode').map((node) => node.id)).toEqual(['gap:a::res:y']);
  });

  it('gives an empty gap a coverage of 0', () => {
    const layout = buildFocusGraphLayout([gap('a', 'AI')], []);
    expect(byType(layout, 'gapNode')[0].data).toMatchObject({ totalInGap: 0, gapCoverageRatio: 0 });
  });

  it('puts learned first, then the higher score, ties in edge order', () => {
    const layout = buildFocusGraphLayout(
      [
        gap('a', 'AI'),
        res('low', { learned: true, gapScore: 0.1 }),
        res('high', { gapScore: 0.9 }),
        res('tie1', { gapScore: 0.5 }),
        res('none'),
        res('tie2', { gapScore: 0.5 }),
      ],
      ['high', 'tie1', 'none', 'tie2', 'low'].map((id) => link('a', id)),
    );
    expect(byType(layout, 'resourceNode').map((node) => node.data.resourceId)).toEqual([
      'low',
      'high',
      'tie1',
      'tie2',
      'none',
    ]);
  });

  it('uses only gap-to-resource edges', () => {
    const layout = buildFocusGraphLayout(
      [goal, gap('a', 'AI'), res('x'), { id: 'other', type: 'note' } as unknown as FocusGraphNode],
      [
        { source: 'goal:1', target: 'res:x' },
        { source: 'res:x', target: 'gap:a' },
      ],
    );
    expect(byType(layout, 'resourceNode')).toHaveLength(0);
    expect(layout.rfNodes.map((node) => node.id)).toEqual(['goal:1', 'gap:a']);
  });
});

describe('buildFocusGraphLayout edges and ids', () => {
  it('draws the three edge kinds with their ids and styles', () => {
    const layout = buildFocusGraphLayout(
      [goal, gap('a', 'AI'), res('done', { learned: true }), res('open')],
      [link('a', 'done'), link('a', 'open')],
    );
    expect(layout.rfEdges).toEqual([
      {
        id: 'e-goal-gap:a',
        source: 'goal:1',
        target: 'gap:a',
        style: { stroke: 'rgba(196, 181, 253, 0.28)', strokeWidth: 1.25 },
        type: 'bezier',
      },
      {
        id: 'e-gap:a-res:done',
        source: 'gap:a',
        target: 'gap:a::res:done',
        style: { stroke: 'rgba(94, 234, 212, 0.85)', strokeWidth: 1.35 },
        type: 'bezier',
      },
      {
        id: 'e-gap:a-res:open',
        source: 'gap:a',
        target: 'gap:a::res:open',
        style: { stroke: 'rgba(255,255,255,0.12)', strokeWidth: 1, strokeDasharray: '5 4' },
        type: 'bezier',
      },
    ]);
    expect(layout.rfNodes.every((node) => node.draggable)).toBe(true);
  });

  it('draws no goal and no goal edges without a goal node', () => {
    const layout = buildFocusGraphLayout([gap('a', 'AI'), res('x')], [link('a', 'x')]);
    expect(byType(layout, 'goalNode')).toHaveLength(0);
    expect(layout.rfEdges.map((edge) => edge.id)).toEqual(['e-gap:a-res:x']);
    expect(byType(layout, 'gapNode')[0].position).toEqual({ x: 575, y: 240 });
  });

  it('takes the first goal node only', () => {
    const layout = buildFocusGraphLayout([goal, { ...goal, id: 'goal:2' }, gap('a', 'AI')], []);
    expect(byType(layout, 'goalNode').map((node) => node.id)).toEqual(['goal:1']);
  });

  it('gives a resource under two lenses a distinct node per gap', () => {
    const layout = buildFocusGraphLayout(
      [gap('a', 'AI'), gap('b', 'ML'), res('x', { resourceId: 'r', spaceId: 's' })],
      [link('a', 'x'), link('b', 'x')],
    );
    const placed = byType(layout, 'resourceNode');
    expect(placed.map((node) => node.id)).toEqual(['gap:a::res:x', 'gap:b::res:x']);
    expect(placed.map((node) => node.data)).toEqual([
      expect.objectContaining({ resourceId: 'r', spaceId: 's' }),
      expect.objectContaining({ resourceId: 'r', spaceId: 's' }),
    ]);
    expect(new Set(layout.rfNodes.map((node) => node.id)).size).toBe(layout.rfNodes.length);
  });
});
