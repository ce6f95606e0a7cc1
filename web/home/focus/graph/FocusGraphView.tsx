import { ReactFlowProvider } from '@xyflow/react';
import '@xyflow/react/dist/style.css';
import { useMemo } from 'react';
import type { FocusGraphEdge, FocusGraphNode } from '../gapQueue';
import { FocusGraph } from './FocusGraph';
import { FocusGraphContext } from './FocusGraphContext';

export interface FocusGraphViewProps {
  nodes: FocusGraphNode[];
  edges: FocusGraphEdge[];
  onViewListForLens?: (lens: string) => void;
}

export function FocusGraphView({ nodes, edges, onViewListForLens }: FocusGraphViewProps) {
  const context = useMemo(() => ({ onViewListForLens }), [onViewListForLens]);
  return (
    <FocusGraphContext.Provider value={context}>
      <ReactFlowProvider>
        <FocusGraph nodes={nodes} edges={edges} />
      </ReactFlowProvider>
    </FocusGraphContext.Provider>
  );
}
