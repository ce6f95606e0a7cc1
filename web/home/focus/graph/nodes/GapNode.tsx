import { Handle, Position, type NodeProps } from '@xyflow/react';
import { memo, useContext, type MouseEvent } from 'react';
import type { LaidOutGapData } from '../buildFocusGraphLayout';
import { FocusGraphContext } from '../FocusGraphContext';

export const GAP_ACCENTS = ['#2dd4bf', '#fbbf77', '#c4b5fd', '#f0abfc', '#4ade80', '#7cb3ff'];

export const GapNode = memo(function GapNode({ data }: NodeProps) {
  const gap = data as LaidOutGapData;
  const { onViewListForLens } = useContext(FocusGraphContext);
  const lens = gap.lens?.trim() ?? '';
  const heading = (lens || gap.summary?.trim() || 'Uncategorized').toUpperCase();
  const percent = Math.round(100 * gap.gapCoverageRatio);
  const hidden = gap.hiddenResourceCount ?? 0;
  const showMore = hidden > 0 && onViewListForLens !== undefined && lens !== '';
  const onMore = (event: MouseEvent) => {
    // The node itself must not see the click (it would start a selection or drag).
    event.stopPropagation();
    onViewListForLens?.(gap.lens ?? '');
  };
  return (
    <div className="focus-gap-node" style={{ borderLeftColor: GAP_ACCENTS[gap.gapIndex % GAP_ACCENTS.length] }}>
      <Handle type="target" position={Position.Top} className="focus-graph-handle" isConnectable={false} />
      <span className="focus-gap-node-heading">{heading}</span>
      <span className="focus-gap-node-bar" role="presentation">
        <span className="focus-gap-node-bar-fill" style={{ width: `${percent}%` }} />
      </span>
      <span className="focus-gap-node-figures">
        {gap.learnedInGap}/{gap.totalInGap}
      </span>
      {showMore && (
        <button type="button" className="focus-gap-node-more nodrag" onClick={onMore}>
          View +{hidden} in list →
        </button>
      )}
      <Handle type="source" position={Position.Bottom} className="focus-graph-handle" isConnectable={false} />
    </div>
  );
});
