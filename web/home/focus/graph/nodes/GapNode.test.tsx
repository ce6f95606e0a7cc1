import { ReactFlowProvider, type NodeProps } from '@xyflow/react';
import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { LaidOutGapData } from '../buildFocusGraphLayout';
import { FocusGraphContext } from '../FocusGraphContext';
import { GapNode } from './GapNode';

function renderGap(data: Partial<LaidOutGapData>, onViewListForLens?: (lens: string) => void) {
  const gap: LaidOutGapData = { id: 'gap:1', type: 'gap', learnedInGap: 1, totalInGap: 3, gapCoverageRatio: 1 / 3, gapIndex: 7, ...data };
  const onNodeClick = vi.fn();
  render(
    <ReactFlowProvider>
      <FocusGraphContext.Provider value={{ onViewListForLens }}>
        <div onClick={onNodeClick}>
          <GapNode {...({ id: gap.id, data: gap } as unknown as NodeProps)} />
        </div>
      </FocusGraphContext.Provider>
    </ReactFlowProvider>,
  );
  return { onNodeClick };
}

const more = () => screen.queryByRole('button', { name: /^View \+/ });

describe('GapNode', () => {
  it('heads with the lens, shows its coverage and takes the accent of its place', () => {
    renderGap({ lens: ' ai basics ', summary: 'ignored' });
    expect(screen.getByText('AI BASICS')).toBeInTheDocument();
    expect(screen.getByText('1/3')).toBeInTheDocument();
    expect(document.querySelector<HTMLElement>('.focus-gap-node-bar-fill')?.style.width).toBe('33%');
    expect(document.querySelector<HTMLElement>('.focus-gap-node')?.style.borderLeftColor).toBe('rgb(251, 191, 119)');
  });

  it.each([
    [{ summary: ' the basics ' }, 'THE BASICS'],
    [{}, 'UNCATEGORIZED'],
  ])('falls back from a missing lens to %o', (data, heading) => {
    renderGap({ ...data, hiddenResourceCount: 3 }, vi.fn());
    expect(screen.getByText(heading)).toBeInTheDocument();
    expect(more()).toBeNull();
  });

  it('offers the hidden resources in the list only with a handler and hidden ones', () => {
    renderGap({ lens: 'AI', hiddenResourceCount: 3 });
    expect(more()).toBeNull();
  });

  it('calls the handler with the lens and keeps the click from the node', () => {
    const onView = vi.fn();
    const { onNodeClick } = renderGap({ lens: 'AI', hiddenResourceCount: 3 }, onView);
    fireEvent.click(screen.getByRole('button', { name: 'View +3 in list →' }));
    expect(onView).toHaveBeenCalledExactlyOnceWith('AI');
    expect(onNodeClick).not.toHaveBeenCalled();
  });
});
