import '@xyflow/react/dist/style.css';
import './map.css';
import {
  addEdge,
  Background,
  BackgroundVariant,
  ReactFlow,
  ReactFlowProvider,
  useEdgesState,
  useNodesState,
  useReactFlow,
  type Connection,
  type Edge,
  type Node,
  type NodeMouseHandler,
  type OnNodeDrag,
} from '@xyflow/react';
import { useCallback, useEffect, useMemo, useRef, useState, type MouseEvent } from 'react';
import toast from 'react-hot-toast';
import { useParams } from 'react-router';
import { updateUserMap } from '../../foundation/api';
import type { ResourceAnalysis } from '../../foundation/records';
import { CENTER_MAP_ON_THREAD } from '../notes/NotesPanel';
import { addComment, createThread, deleteComment, deleteThread, editComment, getThreadsByResource, updatedThreadPosition } from '../notes/threadsApi';
import { clearNewlyCreatedThread, clearThreads, setloadingStatus } from '../notes/threadsSlice';
import { useNotesDispatch, useNotesSelector } from '../notes/threadsStore';
import { isPlacedOnMap, type Thread } from '../notes/threadRecords';
import type { PdfLocation } from '../workspaceRecords';
import { keepUnchanged, mapGraphOf, type MapGraphNode } from './buildMapGraph';
import { jumpToReference } from './jumpToReference';
import { commitNodeLabelEdit } from './labelEdit';
import { MapActionsContext, type MapActions } from './mapActions';
import { MapNode } from './MapNode';
import { NewCommentForm, OPEN_LEFT_WITHIN, OPEN_UP_WITHIN, type NewCommentPlace } from './NewCommentForm';
import { ThreadMarker, type ThreadMarkerNode } from './ThreadMarker';

export interface MapVisualizationProps {
  analysisId: string;
  analysisData: ResourceAnalysis['hierarchy'];
  selectedLink: string;
  zoomLevel: number;
  /** "" when none is open. */
  currentResourceId: string;
  onTimestampChange: (seconds: number) => void;
  onPdfLocationChange: (location: PdfLocation) => void;
  isPublic: boolean;
}

type MapCanvasNode = MapGraphNode | ThreadMarkerNode;

const nodeTypes = { default: MapNode, thread: ThreadMarker };
const defaultEdgeOptions = { type: 'smoothstep', style: { stroke: '#888' } };
const proOptions = { hideAttribution: true };
const CENTRING_MS = 500;

const isMarker = (node: Node): node is ThreadMarkerNode => node.type === 'thread';

function markerFor(thread: Thread, position = { x: Number(thread.positionX) || 0, y: Number(thread.positionY) || 0 }): ThreadMarkerNode {
  return { id: thread.id, type: 'thread', position, className: 'thread-node', data: { thread } };
}

/**
 * The markers for the store's threads: placed ones only, each keeping the
 * place its marker already has. A marker whose thread is unchanged stays the
 * same object, and the nodes stay the same list when no marker changed, so
 * React Flow draws again only the markers of changed threads.
 */
function syncMarkers(nodes: MapCanvasNode[], threads: readonly Thread[]): MapCanvasNode[] {
  const shownMarkers = nodes.filter(isMarker);
  const shown = new Map(shownMarkers.map((node) => [node.id, node]));
  const markers = threads.filter(isPlacedOnMap).map((thread) => {
    const current = shown.get(thread.id);
    if (!current) return markerFor(thread);
    return current.data.thread === thread ? current : { ...current, data: { thread } };
  });
  if (markers.length === shownMarkers.length && markers.every((marker, i) => marker === shownMarkers[i])) return nodes;
  return [...nodes.filter((node) => !isMarker(node)), ...markers];
}

function MapCanvas({
  analysisId,
  analysisData,
  selectedLink,
  zoomLevel,
  currentResourceId,
  onTimestampChange,
  onPdfLocationChange,
  isPublic,
}: MapVisualizationProps) {
  const dispatch = useNotesDispatch();
  const { spaceId = '' } = useParams();
  const flow = useReactFlow<MapCanvasNode>();
  const threads = useNotesSelector((state) => state.threads.threads);
  const newlyCreatedThread = useNotesSelector((state) => state.threads.newlyCreatedThread);
  const loading = useNotesSelector((state) => state.threads.loading);
  const user = useNotesSelector((state) => state.user.currentUser);
  const [nodes, setNodes, onNodesChange] = useNodesState<MapCanvasNode>([]);
  const [edges, setEdges, onEdgesChange] = useEdgesState<Edge>([]);
  const [form, setForm] = useState<NewCommentPlace | null>(null);
  const box = useRef<HTMLDivElement>(null);
  const dragging = useRef(false);
  const nodesNow = useRef(nodes);
  const edgesNow = useRef(edges);
  // Read when acted on rather than when drawn: what React Flow hands every
  // node stays the same object however often the threads change.
  const threadsNow = useRef(threads);
  const seekNow = useRef({ onTimestampChange, onPdfLocationChange });
  useEffect(() => {
    nodesNow.current = nodes;
    edgesNow.current = edges;
    threadsNow.current = threads;
    seekNow.current = { onTimestampChange, onPdfLocationChange };
  }, [nodes, edges, threads, onTimestampChange, onPdfLocationChange]);

  // Every build replaces the analysis's nodes and edges and keeps the markers
  // where they are; nodes that come out as they were stay as they are drawn.
  useEffect(() => {
    const shown = nodesNow.current.filter((node): node is MapGraphNode => !isMarker(node));
    const graph = keepUnchanged(shown, mapGraphOf(analysisData), edgesNow.current);
    setNodes((current) => [...graph.nodes, ...current.filter(isMarker)]);
    setEdges(graph.edges);
  }, [analysisData, selectedLink, setNodes, setEdges]);

  // The workspace's zoom, from the moment the map opens: scaled about the box's centre, panning dropped.
  useEffect(() => {
    const rect = box.current?.getBoundingClientRect();
    const width = rect?.width ?? 0;
    const height = rect?.height ?? 0;
    void flow.setViewport({ x: (width / 2) * (1 - zoomLevel), y: (height / 2) * (1 - zoomLevel), zoom: zoomLevel });
  }, [flow, zoomLevel]);

  // The store holds the resource's threads only while the map is shown.
  useEffect(() => {
    if (!currentResourceId || isPublic) return;
    void dispatch(getThreadsByResource(currentResourceId));
    return () => {
      dispatch(clearThreads());
    };
  }, [dispatch, currentResourceId, isPublic]);

  useEffect(() => {
    if (isPublic) {
      setNodes((current) => current.filter((node) => !isMarker(node)));
      return;
    }
    // A store change in the middle of a drag must not move markers under the pointer.
    if (dragging.current) return;
    setNodes((current) => syncMarkers(current, threads));
  }, [threads, isPublic, setNodes]);

  useEffect(() => {
    if (!newlyCreatedThread) return;
    if (!isPublic && isPlacedOnMap(newlyCreatedThread)) {
      setNodes((current) => (current.some((node) => node.id === newlyCreatedThread.id) ? current : [...current, markerFor(newlyCreatedThread)]));
    }
    dispatch(clearNewlyCreatedThread());
  }, [newlyCreatedThread, isPublic, dispatch, setNodes]);

  useEffect(() => {
    const centre = (event: Event) => {
      const { threadId } = (event as CustomEvent<{ threadId?: string }>).detail ?? {};
      const marker = nodesNow.current.find((node) => isMarker(node) && node.id === threadId);
      if (!marker) return;
      void flow.setCenter(marker.position.x, marker.position.y, { zoom: flow.getZoom(), duration: CENTRING_MS });
      setNodes((current) => current.map((node) => (Boolean(node.selected) === (node.id === threadId) ? node : { ...node, selected: node.id === threadId })));
    };
    window.addEventListener(CENTER_MAP_ON_THREAD, centre);
    return () => window.removeEventListener(CENTER_MAP_ON_THREAD, centre);
  }, [flow, setNodes]);

  // One set of actions for the map's life, reading who and what they act for
  // when they run: a new set would draw every node again.
  const actingFor = useRef({ analysisId, spaceId, user });
  useEffect(() => {
    actingFor.current = { analysisId, spaceId, user };
  }, [analysisId, spaceId, user]);
  const actions = useMemo<MapActions>(() => {
    const settle = async (run: () => Promise<{ meta: { requestStatus: string } }>) => {
      try {
        return (await run()).meta.requestStatus === 'fulfilled';
      } finally {
        dispatch(setloadingStatus(false));
      }
    };
    return {
      async commitLabel(nodeId, currentLabel, editedText) {
        const { analysisId, spaceId } = actingFor.current;
        const outcome = commitNodeLabelEdit(nodeId, currentLabel, editedText, analysisId);
        if (!outcome.send) return;
        try {
          await dispatch(updateUserMap({ spaceId, analysisId, nodeLocation: outcome.nodeLocation, value: outcome.value, mapType: 'BreakDown' })).unwrap();
        } catch (error) {
          const message = typeof error === 'string' ? error : ((error as { message?: string })?.message ?? '');
          toast.error(`Failed to update: ${message}`);
        }
      },
      setNodeDraggable(nodeId, draggable) {
        setNodes((current) => current.map((node) => (node.id === nodeId ? { ...node, draggable } : node)));
      },
      deleteThread: (threadId) => settle(() => dispatch(deleteThread(threadId))),
      addComment(threadId, text) {
        const { user } = actingFor.current;
        return user ? settle(() => dispatch(addComment({ threadId, comment: text, createdBy: user.id }))) : Promise.resolve(false);
      },
      editComment: (commentId, text) => settle(() => dispatch(editComment({ commentId, comment: text }))),
      async deleteComment(threadId, commentId) {
        const { user } = actingFor.current;
        const thread = threadsNow.current.find((t) => t.id === threadId);
        const comments = thread?.comments ?? [];
        const onlyOwn = comments.length === 1 && comments[0].id === commentId && comments[0].user?.id === user?.id;
        const deleted = await settle(() => dispatch(deleteComment(commentId)));
        if (deleted && onlyOwn) await settle(() => dispatch(deleteThread(threadId)));
        return deleted;
      },
    };
  }, [dispatch, setNodes]);

  const onNodeClick = useCallback<NodeMouseHandler<MapCanvasNode>>((_event, node) => {
    if (!isMarker(node) && node.className === 'reference-node') jumpToReference(node.data.label, seekNow.current);
  }, []);
  const onNodeDragStart: OnNodeDrag<MapCanvasNode> = () => {
    dragging.current = true;
  };
  const onNodeDragStop: OnNodeDrag<MapCanvasNode> = (_event, node) => {
    dragging.current = false;
    if (isMarker(node)) void dispatch(updatedThreadPosition({ threadId: node.id, positionX: node.position.x, positionY: node.position.y }));
  };
  const onConnect = useCallback(
    (connection: Connection) => setEdges((current) => addEdge({ ...connection, sourceHandle: 'right', targetHandle: 'left' }, current)),
    [setEdges],
  );

  const onDoubleClick = (event: MouseEvent<HTMLDivElement>) => {
    if (isPublic || !(event.target instanceof Element) || !event.target.classList.contains('react-flow__pane')) return;
    const rect = box.current!.getBoundingClientRect();
    const flowPoint = flow.screenToFlowPosition({ x: event.clientX, y: event.clientY });
    setForm({
      screenX: event.clientX - rect.left,
      screenY: event.clientY - rect.top,
      flowX: flowPoint.x,
      flowY: flowPoint.y,
      openUp: rect.bottom - event.clientY < OPEN_UP_WITHIN,
      openLeft: rect.right - event.clientX < OPEN_LEFT_WITHIN,
    });
  };

  const sendNewThread = async (text: string) => {
    if (!form) return false;
    const { flowX, flowY } = form;
    const done = await dispatch(createThread({ resourceId: currentResourceId, positionX: flowX, positionY: flowY, initialComment: text }));
    return done.meta.requestStatus === 'fulfilled';
  };

  return (
    <MapActionsContext.Provider value={actions}>
      <div ref={box} className="map-visualization" onDoubleClick={onDoubleClick}>
        <div className="map-visualization-canvas">
          <ReactFlow<MapCanvasNode>
            nodes={nodes}
            edges={edges}
            nodeTypes={nodeTypes}
            onNodesChange={onNodesChange}
            onEdgesChange={onEdgesChange}
            onConnect={onConnect}
            onNodeClick={onNodeClick}
            onNodeDragStart={onNodeDragStart}
            onNodeDragStop={onNodeDragStop}
            onPaneClick={() => setForm(null)}
            defaultViewport={{ x: 0, y: 0, zoom: 1 }}
            defaultEdgeOptions={defaultEdgeOptions}
            minZoom={0.1}
            maxZoom={2}
            panOnScroll
            zoomOnScroll
            zoomOnDoubleClick={false}
            selectionKeyCode="Shift"
            multiSelectionKeyCode="Shift"
            nodesDraggable
            nodesConnectable
            proOptions={proOptions}
            onlyRenderVisibleElements
          >
            <Background variant={BackgroundVariant.Dots} bgColor="#242424" />
          </ReactFlow>
        </div>
        {form && <NewCommentForm place={form} loading={loading} onSend={sendNewThread} onClose={() => setForm(null)} />}
      </div>
    </MapActionsContext.Provider>
  );
}

/** The insight map of the open resource: its analysis as a graph, label edits, reference jumps and the notes placed on it. */
export default function MapVisualization(props: MapVisualizationProps) {
  return (
    <ReactFlowProvider>
      <MapCanvas {...props} />
    </ReactFlowProvider>
  );
}
