import type { NodeTypes } from '@xyflow/react';
import { GapNode } from './nodes/GapNode';
import { GoalNode } from './nodes/GoalNode';
import { ResourceNode } from './nodes/ResourceNode';

// One object for the lifetime of the page: a new one each render makes the graph library re-mount every node.
export const focusGraphNodeTypes: NodeTypes = {
  goalNode: GoalNode,
  gapNode: GapNode,
  resourceNode: ResourceNode,
};
