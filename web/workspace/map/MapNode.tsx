import { Handle, Position, type NodeProps } from '@xyflow/react';
import { memo, useEffect, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { openExternalUrl } from '../../foundation/opener';
import type { MapGraphNode } from './buildMapGraph';
import { useMapActions } from './mapActions';

/** Presses outside the editor count only from this long after it opened: the double click that opened it must not close it. */
const OUTSIDE_PRESS_DELAY_MS = 100;
const LINK = /(https?:\/\/\S+|www\.\S+)/g;

/** A label with every web address in it as a link that opens in a new window and does nothing else. */
function linkedLabel(label: string): ReactNode[] {
  return label.split(LINK).map((part, i) => {
    if (i % 2 === 0) return part;
    const address = part.startsWith('www.') ? `https://${part}` : part;
    return (
      <a
        key={i}
        href={address}
        className="map-node-link nodrag"
        onClick={(event) => {
          event.preventDefault();
          event.stopPropagation();
          void openExternalUrl(address);
        }}
        onDoubleClick={(event) => event.stopPropagation()}
      >
        {part}
      </a>
    );
  });
}

/**
 * A branch, sub-branch or reference of the map; a double click edits its
 * label. Drawn again only when what React Flow hands it changes: a marker
 * moving or a note's reply leaves every node as it is.
 */
export const MapNode = memo(function MapNode({ id, data }: NodeProps<MapGraphNode>) {
  const actions = useMapActions();
  const [draft, setDraft] = useState<string | null>(null);
  const editor = useRef<HTMLTextAreaElement>(null);
  const settled = useRef(false);

  const close = () => {
    setDraft(null);
    actions.setNodeDraggable(id, true);
  };
  const open = () => {
    settled.current = false;
    setDraft(data.label);
    actions.setNodeDraggable(id, false);
  };
  const commit = async (text: string) => {
    if (settled.current) return;
    settled.current = true;
    await actions.commitLabel(id, data.label, text);
    close();
  };
  const cancel = () => {
    if (settled.current) return;
    settled.current = true;
    close();
  };

  const editing = draft !== null;
  useEffect(() => {
    if (!editing) return;
    const field = editor.current;
    field?.focus();
    field?.setSelectionRange(field.value.length, field.value.length);
    const onPress = (event: MouseEvent) => {
      if (field && !event.composedPath().includes(field)) cancel();
    };
    const timer = setTimeout(() => document.addEventListener('mousedown', onPress), OUTSIDE_PRESS_DELAY_MS);
    return () => {
      clearTimeout(timer);
      document.removeEventListener('mousedown', onPress);
    };
    // Watches the presses for as long as this one editor is open.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [editing]);

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      cancel();
    } else if (event.key === 'Enter') {
      event.preventDefault();
      const field = event.currentTarget;
      if (event.shiftKey || event.ctrlKey || event.metaKey) {
        const { selectionStart, selectionEnd, value } = field;
        const next = `${value.slice(0, selectionStart)}\n${value.slice(selectionEnd)}`;
        setDraft(next);
        requestAnimationFrame(() => field.setSelectionRange(selectionStart + 1, selectionStart + 1));
      } else {
        void commit(field.value);
      }
    }
  };

  return (
    <div
      className={`map-node map-node--level-${data.level}`}
      style={{ color: data.color }}
      onDoubleClick={(event) => {
        event.stopPropagation();
        if (!editing) open();
      }}
      onContextMenu={(event) => event.preventDefault()}
    >
      {data.level !== 1 && <Handle type="target" position={Position.Left} id="left" />}
      {data.level !== 3 && data.interestType && <span className="map-node-tag">{data.interestType}</span>}
      {editing ? (
        <textarea
          ref={editor}
          className="map-node-editor nodrag nowheel"
          aria-label="Edit label"
          rows={3}
          value={draft}
          onChange={(event) => setDraft(event.target.value)}
          onKeyDown={onKeyDown}
          onBlur={cancel}
        />
      ) : (
        <div className="map-node-label">{linkedLabel(data.label)}</div>
      )}
      {data.level !== 3 && <Handle type="source" position={Position.Right} id="right" />}
    </div>
  );
});
