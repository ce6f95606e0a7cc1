import {
  Background,
  Controls,
  ReactFlow,
  useEdgesState,
  useNodesState,
  type Edge,
  type Node,
  type NodeMouseHandler,
  type ReactFlowInstance,
} from '@xyflow/react';
import { useCallback, useEffect, useMemo, useState, type MouseEvent } from 'react';
import { useNavigate } from 'react-router';
import type { FocusGraphEdge, FocusGraphNode } from '../gapQueue';
import { buildFocusGraphLayout, type LaidOutResourceData } from './buildFocusGraphLayout';
import { focusGraphNodeTypes } from './focusGraphNodeTypes';
import { focusGraphHeight } from './graphHeight';

const FIT_OPTIONS = { padding: { top: 0.5 }, duration: 0 };
const PRO_OPTIONS = { hideAttribution: true };
const RAISED_Z = 32;

export interface FocusGraphProps {
  nodes: FocusGraphNode[];
  edges: FocusGraphEdge[];
}

function useWindowHeight(): number {
  const [height, setHeight] = useState(() => window.innerHeight);
  useEffect(() => {
    const onResize = () => setHeight(window.innerHeight);
    window.addEventListener('resize', onResize);
    return () => window.removeEventListener('resize', onResize);
  }, []);
  return height;
}

export function FocusGraph({ nodes, edges }: FocusGraphProps) {
  const navigate = useNavigate();
  const layout = useMemo(() => buildFocusGraphLayout(nodes, edges), [nodes, edges]);
  const [rfNodes, setRfNodes, onNodesChange] = useNodesState<Node>(layout.rfNodes);
  const [rfEdges, setRfEdges, onEdgesChange] = useEdgesState<Edge>(layout.rfEdges);
  const height = useWindowHeight();

  // A new queue replaces the drawing, dragged positions included.
  useEffect(() => {
    setRfNodes(layout.rfNodes);
    setRfEdges(layout.rfEdges);
  }, [layout, setRfNodes, setRfEdges]);

  const onInit = useCallback((instance: ReactFlowInstance) => {
    requestAnimationFrame(() => void instance.fitView(FIT_OPTIONS));
  }, []);

  const raise = useCallback(
    (zIndex: number | undefined): NodeMouseHandler =>
      (_event, node) =>
        setRfNodes((current) => current.map((item) => (item.id === node.id ? { ...item, zIndex } : item))),
    [setRfNodes],
  );
  const onNodeMouseEnter = useMemo(() => raise(RAISED_Z), [raise]);
  const onNodeMouseLeave = useMemo(() => raise(undefined), [raise]);

  const onNodeClick = useCallback(
    (event: MouseEvent, node: Node) => {
      if (node.type !== 'resourceNode') return;
      const { resourceId, spaceId } = node.data as LaidOutResourceData;
      if (!resourceId || !spaceId) return;
      const path = `/open-space/${spaceId}/${resourceId}`;
      if (event.metaKey || event.ctrlKey || event.shiftKey) window.open(path, '_blank', 'noopener,noreferrer');
      else navigate(path);
    },
    [navigate],
  );

  return (
    <div className="focus-graph" style={{ height: focusGraphHeight(height) }}>
      <ReactFlow
        nodes={rfNodes}
        edges={rfEdges}
        nodeTypes={focusGraphNodeTypes}
        onNodesChange={onNodesChange}
        onEdgesChange={onEdgesChange}
        onInit={onInit}
        onNodeClick={onNodeClick}
        onNodeMouseEnter={onNodeMouseEnter}
        onNodeMouseLeave={onNodeMouseLeave}
        fitView
        fitViewOptions={FIT_OPTIONS}
        minZoom={0.6}
        maxZoom={1.5}
        panOnScroll
        zoomOnScroll={false}
        nodesConnectable={false}
        proOptions={PRO_OPTIONS}
        colorMode="dark"
      >
        <Background gap={32} size={1} color="rgba(255,255,255,0.035)" />
        <Controls position="top-right" showInteractive={false} />
      </ReactFlow>
    </div>
  );
}
