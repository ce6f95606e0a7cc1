import { useCallback, useEffect, useRef, useState, type KeyboardEvent as ReactKeyboardEvent, type MouseEvent as ReactMouseEvent, type RefCallback, type RefObject } from 'react';
import {
  DEFAULT_FONT_SIZE,
  type AnnotationChanges,
  type AnnotationDraft,
  type AnnotationTool,
  type ScreenshotAnnotation,
} from './annotationRecords';
import {
  arrowHead,
  dragCorner,
  hits,
  isKeptShape,
  markAt,
  movedTo,
  resizedText,
  spanRect,
  textSize,
  toPercent,
  type Box,
  type HandleName,
  type Point,
  type RectCorner,
} from './annotationGeometry';

export interface ScreenshotAnnotationLayerProps {
  isActive: boolean;
  annotations: ScreenshotAnnotation[];
  onAnnotationComplete: (mark: AnnotationDraft) => void;
  /** An edit, kept in the history. */
  onAnnotationUpdate: (id: string, changes: AnnotationChanges) => void;
  /** A move or resize, not kept in the history. */
  onAnnotationTransform: (id: string, changes: AnnotationChanges) => void;
  onAnnotationDelete: (id: string) => void;
  /** The element that holds exactly the displayed picture. */
  containerRef: RefObject<HTMLElement | null>;
  tool: AnnotationTool;
  onToolChange: (tool: AnnotationTool) => void;
  color: string;
  strokeWidth: number;
}

type Writing =
  | { mode: 'new'; x: number; y: number; color: string; fontSize: number; strokeWidth: number; text: string }
  | { mode: 'edit'; id: string; text: string };

interface Drawing {
  start: Point;
  draft: AnnotationDraft;
}

interface MarkDrag {
  id: string;
  /** Pointer less the mark's origin, in px. */
  offset: Point;
}

interface HandleDrag {
  id: string;
  handle: HandleName;
  original: ScreenshotAnnotation;
  startY: number;
}

/** Keys typed in these belong to them, never to the layer. */
function isEditable(target: EventTarget | null): boolean {
  return (
    target instanceof HTMLElement &&
    (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA' || target.tagName === 'SELECT' || target.isContentEditable)
  );
}

const EMPTY_BOX: Box = { left: 0, top: 0, width: 0, height: 0 };

/** Draws and edits the marks over the picture in `containerRef`: arrows, rectangles and texts. */
export function ScreenshotAnnotationLayer({
  isActive,
  annotations,
  onAnnotationComplete,
  onAnnotationUpdate,
  onAnnotationTransform,
  onAnnotationDelete,
  containerRef,
  tool,
  onToolChange,
  color,
  strokeWidth,
}: ScreenshotAnnotationLayerProps) {
  const [size, setSize] = useState({ width: 0, height: 0 });
  const [drawing, setDrawing] = useState<Drawing | null>(null);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [drag, setDrag] = useState<MarkDrag | null>(null);
  const [writing, setWritingState] = useState<Writing | null>(null);
  const [handleDrag, setHandleDrag] = useState<HandleDrag | null>(null);
  // The writing as the last handler left it: an input's blur after Enter must not store it twice.
  const writingRef = useRef<Writing | null>(null);
  const layer = useRef<HTMLDivElement>(null);
  // The input takes the keyboard as it mounts (each writing mounts its own),
  // so keys typed the moment it shows land in it rather than on the page.
  const inputMounted = useCallback((element: HTMLInputElement | null) => element?.focus({ preventScroll: true }), []);

  const setWriting = (next: Writing | null) => {
    writingRef.current = next;
    setWritingState(next);
  };

  const box = (): Box => containerRef.current?.getBoundingClientRect() ?? EMPTY_BOX;

  // Measured once mounted: the holder is this layer's parent, whose ref is set only after the layer's own layout effects.
  useEffect(() => {
    const holder = containerRef.current;
    if (!holder) return;
    const measure = () => setSize({ width: holder.clientWidth, height: holder.clientHeight });
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(holder);
    return () => observer.disconnect();
  }, [containerRef]);

  // Another tool than text ends any writing and drops any draft.
  const [seenTool, setSeenTool] = useState(tool);
  if (seenTool !== tool) {
    setSeenTool(tool);
    if (tool !== 'text') {
      setWritingState(null);
      setDrawing(null);
    }
  }
  useEffect(() => {
    if (!writing) writingRef.current = null;
  }, [writing]);

  useEffect(() => {
    if (!isActive || !selectedId) return;
    const onKey = (event: KeyboardEvent) => {
      if ((event.key !== 'Delete' && event.key !== 'Backspace') || isEditable(event.target)) return;
      onAnnotationDelete(selectedId);
      setSelectedId(null);
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [isActive, selectedId, onAnnotationDelete]);

  // A handle follows the pointer over the whole document until the button is let go.
  useEffect(() => {
    if (!handleDrag) return;
    const onMove = (event: MouseEvent) => {
      const { id, handle, original, startY } = handleDrag;
      const b = box();
      const p = toPercent({ x: event.clientX, y: event.clientY }, b);
      if (handle === 'arrow-start') onAnnotationTransform(id, { x: p.x, y: p.y });
      else if (handle === 'arrow-end') onAnnotationTransform(id, { endX: p.x, endY: p.y });
      else if (handle === 'text-size') {
        onAnnotationTransform(id, { fontSize: resizedText(textSize(original), startY, event.clientY, b.height, window.innerHeight) });
      } else if (handle.startsWith('rect-')) onAnnotationTransform(id, dragCorner(original, handle as RectCorner, p));
    };
    const onUp = () => setHandleDrag(null);
    document.addEventListener('mousemove', onMove);
    document.addEventListener('mouseup', onUp);
    return () => {
      document.removeEventListener('mousemove', onMove);
      document.removeEventListener('mouseup', onUp);
    };
    // box() reads the holder afresh on every move.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [handleDrag, onAnnotationTransform]);

  const startNewText = (at: Point, width: number) => {
    setDrawing(null);
    setWriting({ mode: 'new', x: at.x, y: at.y, color, fontSize: DEFAULT_FONT_SIZE, strokeWidth: width, text: '' });
  };

  const startEdit = (mark: ScreenshotAnnotation) => {
    setSelectedId(mark.id);
    setWriting({ mode: 'edit', id: mark.id, text: mark.text ?? '' });
  };

  const startMarkDrag = (mark: ScreenshotAnnotation, event: ReactMouseEvent) => {
    const b = box();
    setSelectedId(mark.id);
    setDrag({
      id: mark.id,
      offset: { x: event.clientX - b.left - (mark.x / 100) * b.width, y: event.clientY - b.top - (mark.y / 100) * b.height },
    });
  };

  const onSurfaceDown = (event: ReactMouseEvent) => {
    if (event.button !== 0) return;
    event.preventDefault();
    const b = box();
    const p = toPercent({ x: event.clientX, y: event.clientY }, b);
    const inBox = { x: event.clientX - b.left, y: event.clientY - b.top };
    if (event.detail >= 2) {
      const text = annotations.find((mark) => mark.type === 'text' && hits(mark, inBox, b));
      if (text) startEdit(text);
      else {
        startNewText(p, 0);
        onToolChange('text');
      }
      return;
    }
    if (tool === 'none') {
      const hit = markAt(annotations, inBox, b);
      if (hit) startMarkDrag(hit, event);
      else {
        setSelectedId(null);
        setWriting(null);
        setDrawing(null);
      }
    } else if (tool === 'arrow') {
      setDrawing({ start: p, draft: { type: 'arrow', x: p.x, y: p.y, endX: p.x, endY: p.y, color, strokeWidth } });
    } else if (tool === 'rectangle') {
      setDrawing({ start: p, draft: { type: 'rectangle', x: p.x, y: p.y, width: 0, height: 0, color, strokeWidth } });
    } else if (tool === 'text') {
      startNewText(p, strokeWidth);
    }
  };

  const onSurfaceMove = (event: ReactMouseEvent) => {
    const b = box();
    if (drag) {
      const mark = annotations.find((m) => m.id === drag.id);
      if (!mark) return;
      const origin = toPercent({ x: event.clientX - drag.offset.x, y: event.clientY - drag.offset.y }, b);
      onAnnotationTransform(drag.id, movedTo(mark, origin));
      return;
    }
    if (!drawing) return;
    const p = toPercent({ x: event.clientX, y: event.clientY }, b);
    const { draft, start } = drawing;
    if (draft.type === 'arrow') setDrawing({ start, draft: { ...draft, endX: p.x, endY: p.y } });
    else if (draft.type === 'rectangle') setDrawing({ start, draft: { ...draft, ...spanRect(start, p) } });
  };

  const onSurfaceUp = () => {
    setDrag(null);
    if (!drawing) return;
    setDrawing(null);
    if (isKeptShape(drawing.draft)) {
      onAnnotationComplete(drawing.draft);
      onToolChange('none');
    }
  };

  const endWriting = (store: boolean) => {
    const current = writingRef.current;
    if (!current) return;
    if (current.mode === 'new') {
      if (store) {
        if (!current.text.trim()) return;
        onAnnotationComplete({
          type: 'text',
          x: current.x,
          y: current.y,
          text: current.text,
          fontSize: current.fontSize,
          color: current.color,
          strokeWidth: current.strokeWidth,
        });
      }
      setWriting(null);
      onToolChange('none');
    } else {
      if (store) onAnnotationUpdate(current.id, { text: current.text });
      setWriting(null);
    }
  };

  const onInputKey = (event: ReactKeyboardEvent<HTMLInputElement>) => {
    event.stopPropagation();
    const current = writingRef.current;
    if (!current) return;
    if (event.key === 'Enter') {
      event.preventDefault();
      if (current.mode === 'new' && !current.text.trim()) {
        setWriting(null);
        onToolChange('none');
      } else endWriting(true);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      endWriting(false);
    }
    // The input goes with its writing; the keyboard stays in the dialog
    // (Escape closes it, Delete removes the selection) rather than falling to
    // the page's body, where the dialog would not hear it.
    if (!writingRef.current) layer.current?.focus({ preventScroll: true });
  };

  const surfaceTakesPointer = !writing && (tool !== 'none' || drawing !== null || drag !== null || handleDrag !== null);
  const marksTakePointer = tool === 'none' && !writing && !drag && !handleDrag;
  const cursor = drag ? 'grabbing' : tool === 'text' ? 'text' : tool === 'none' ? 'default' : 'crosshair';

  const shown = annotations.map((mark) => ({ mark, draft: false }));
  if (drawing) shown.push({ mark: { ...drawing.draft, id: 'draft' } as ScreenshotAnnotation, draft: true });
  const { width: W, height: H } = size;
  const pxX = (percent: number) => (percent / 100) * W;
  const pxY = (percent: number) => (percent / 100) * H;

  const markDown = (mark: ScreenshotAnnotation) => (event: ReactMouseEvent) => {
    if (event.button !== 0) return;
    event.stopPropagation();
    event.preventDefault();
    if (event.detail >= 2 && mark.type === 'text') startEdit(mark);
    else startMarkDrag(mark, event);
  };

  const handle = (mark: ScreenshotAnnotation, name: HandleName, at: Point) => (
    <span
      key={name}
      className="screenshot-annotation-layer-handle"
      data-handle={name}
      style={{ left: at.x, top: at.y }}
      onMouseDown={(event) => {
        event.stopPropagation();
        event.preventDefault();
        if (name !== 'arrow-middle') setHandleDrag({ id: mark.id, handle: name, original: mark, startY: event.clientY });
      }}
    />
  );

  const selected = annotations.find((mark) => mark.id === selectedId);
  const editingId = writing?.mode === 'edit' ? writing.id : null;

  return (
    <div className="screenshot-annotation-layer" ref={layer} tabIndex={-1}>
      <svg className="screenshot-annotation-layer-shapes" width={W} height={H}>
        {shown.map(({ mark, draft }) => {
          if (mark.type === 'text') return null;
          const active = marksTakePointer && !draft;
          const glow = mark.id === selectedId ? ' screenshot-annotation-layer-shape--selected' : '';
          if (mark.type === 'rectangle') {
            return (
              <rect
                key={mark.id}
                className={`screenshot-annotation-layer-shape${glow}`}
                data-mark={draft ? undefined : mark.id}
                x={pxX(mark.x)}
                y={pxY(mark.y)}
                width={pxX(mark.width ?? 0)}
                height={pxY(mark.height ?? 0)}
                fill="transparent"
                stroke={mark.color}
                strokeWidth={mark.strokeWidth}
                pointerEvents={active ? 'all' : 'none'}
                onMouseDown={active ? markDown(mark) : undefined}
              />
            );
          }
          const from = { x: pxX(mark.x), y: pxY(mark.y) };
          const tip = { x: pxX(mark.endX ?? mark.x), y: pxY(mark.endY ?? mark.y) };
          const [a, b] = arrowHead(from, tip, 15);
          return (
            <g key={mark.id} className={`screenshot-annotation-layer-shape${glow}`} data-mark={draft ? undefined : mark.id}>
              <line x1={from.x} y1={from.y} x2={tip.x} y2={tip.y} stroke={mark.color} strokeWidth={mark.strokeWidth} strokeLinecap="round" />
              <polygon points={`${tip.x},${tip.y} ${a.x},${a.y} ${b.x},${b.y}`} fill={mark.color} />
              <line
                x1={from.x}
                y1={from.y}
                x2={tip.x}
                y2={tip.y}
                stroke="transparent"
                strokeWidth={20}
                pointerEvents={active ? 'stroke' : 'none'}
                onMouseDown={active ? markDown(mark) : undefined}
              />
            </g>
          );
        })}
      </svg>
      {annotations.map((mark) =>
        mark.type !== 'text' || mark.id === editingId ? null : (
          <div
            key={mark.id}
            className={`screenshot-annotation-layer-text${mark.id === selectedId ? ' screenshot-annotation-layer-text--selected' : ''}`}
            data-mark={mark.id}
            style={{ left: `${mark.x}%`, top: `${mark.y}%`, color: mark.color, fontSize: textSize(mark), pointerEvents: marksTakePointer ? 'auto' : 'none' }}
            onMouseDown={marksTakePointer ? markDown(mark) : undefined}
          >
            {handleDrag?.id === mark.id && handleDrag.handle === 'text-size' && (
              <span className="screenshot-annotation-layer-size">{`${textSize(mark)}px`}</span>
            )}
            {mark.text}
            {mark.id === selectedId && (
              <span
                className="screenshot-annotation-layer-resize"
                title="Drag up/down to resize text"
                onMouseDown={(event) => {
                  event.stopPropagation();
                  event.preventDefault();
                  setHandleDrag({ id: mark.id, handle: 'text-size', original: mark, startY: event.clientY });
                }}
              />
            )}
          </div>
        ),
      )}
      {selected?.type === 'arrow' &&
        !writing && [
          handle(selected, 'arrow-start', { x: pxX(selected.x), y: pxY(selected.y) }),
          handle(selected, 'arrow-middle', { x: pxX((selected.x + (selected.endX ?? selected.x)) / 2), y: pxY((selected.y + (selected.endY ?? selected.y)) / 2) }),
          handle(selected, 'arrow-end', { x: pxX(selected.endX ?? selected.x), y: pxY(selected.endY ?? selected.y) }),
        ]}
      {selected?.type === 'rectangle' &&
        !writing && [
          handle(selected, 'rect-top-left', { x: pxX(selected.x), y: pxY(selected.y) }),
          handle(selected, 'rect-top-right', { x: pxX(selected.x + (selected.width ?? 0)), y: pxY(selected.y) }),
          handle(selected, 'rect-bottom-left', { x: pxX(selected.x), y: pxY(selected.y + (selected.height ?? 0)) }),
          handle(selected, 'rect-bottom-right', { x: pxX(selected.x + (selected.width ?? 0)), y: pxY(selected.y + (selected.height ?? 0)) }),
        ]}
      <div
        className={`screenshot-annotation-layer-surface screenshot-annotation-layer-surface--${cursor}`}
        style={{ pointerEvents: surfaceTakesPointer ? 'auto' : 'none' }}
        onMouseDown={onSurfaceDown}
        onMouseMove={onSurfaceMove}
        onMouseUp={onSurfaceUp}
        onMouseLeave={onSurfaceUp}
      />
      {writing && <TextInput writing={writing} annotations={annotations} inputRef={inputMounted} onChange={(text) => setWriting({ ...writing, text })} onKeyDown={onInputKey} onBlur={() => endWriting(true)} />}
    </div>
  );
}

interface TextInputProps {
  writing: Writing;
  annotations: ScreenshotAnnotation[];
  inputRef: RefCallback<HTMLInputElement>;
  onChange: (text: string) => void;
  onKeyDown: (event: ReactKeyboardEvent<HTMLInputElement>) => void;
  onBlur: () => void;
}

function TextInput({ writing, annotations, inputRef, onChange, onKeyDown, onBlur }: TextInputProps) {
  const mark = writing.mode === 'edit' ? annotations.find((m) => m.id === writing.id) : undefined;
  if (writing.mode === 'edit' && !mark) return null;
  const place = writing.mode === 'new' ? writing : mark!;
  const fontSize = writing.mode === 'new' ? writing.fontSize : textSize(mark!);
  return (
    <input
      ref={inputRef}
      className="screenshot-annotation-layer-input"
      placeholder="Type text here..."
      aria-label="Annotation text"
      value={writing.text}
      style={{ left: `${place.x}%`, top: `${place.y}%`, color: place.color, borderColor: place.color, fontSize }}
      onChange={(event) => onChange(event.target.value)}
      onKeyDown={onKeyDown}
      onBlur={onBlur}
    />
  );
}
