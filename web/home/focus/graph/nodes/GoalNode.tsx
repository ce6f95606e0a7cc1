import { Handle, Position, type NodeProps } from '@xyflow/react';
import { memo } from 'react';
import type { LaidOutGoalData } from '../buildFocusGraphLayout';

export const GoalNode = memo(function GoalNode({ data }: NodeProps) {
  const label = (data as LaidOutGoalData).label?.trim() || 'Your focus';
  return (
    <div className="focus-goal-node">
      <span className="focus-goal-node-icon" aria-hidden>
        🎯
      </span>
      <span className="focus-goal-node-label">{label}</span>
      <Handle type="source" position={Position.Bottom} className="focus-graph-handle" isConnectable={false} />
    </div>
  );
});
