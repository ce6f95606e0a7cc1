import DeleteOutlineIcon from '@mui/icons-material/DeleteOutlined';
import DragIndicatorIcon from '@mui/icons-material/DragIndicator';
import type { DragEvent } from 'react';
import { badgeClass, linkTypeLabel, type EditorRow } from './editorRows';

export interface EditorLinkRowProps {
  row: EditorRow;
  position: number;
  duplicate: boolean;
  removable: boolean;
  dragged: boolean;
  onTitle: (title: string) => void;
  onUrl: (url: string) => void;
  onRemove: () => void;
  onDragStart: () => void;
  onDragOver: () => void;
  onDragEnd: () => void;
}

function statusMark(row: EditorRow): string {
  if (row.url.trim() === '') return '';
  if (row.status.isChecking) return '⋯';
  return row.status.isValid && row.status.isAccessible ? '✓' : '✕';
}

function urlClass(row: EditorRow): string {
  if (row.url.trim() === '' || !row.status.isValid) return 'content-link-row-url';
  return `content-link-row-url ${row.status.isAccessible ? 'valid' : 'invalid'}`;
}

/** One link of the editor: the handle, the optional title, the address with its kind badge and mark, and the bin. */
export function EditorLinkRow(props: EditorLinkRowProps) {
  const { row, position, duplicate, removable, dragged } = props;
  const label = linkTypeLabel(row.url);
  const mark = statusMark(row);
  return (
    <div
      className={`content-link-row${dragged ? ' content-link-row--dragged' : ''}`}
      data-row={position}
      onDragOver={(event: DragEvent) => {
        event.preventDefault();
        props.onDragOver();
      }}
      onDrop={(event) => event.preventDefault()}
    >
      <div className="content-link-row-fields">
        <span
          className="content-link-row-handle"
          title="Drag to reorder"
          draggable
          onDragStart={(event) => {
            event.dataTransfer.effectAllowed = 'move';
            event.dataTransfer.setData('text/plain', String(position));
            props.onDragStart();
          }}
          onDragEnd={props.onDragEnd}
        >
          <DragIndicatorIcon fontSize="small" />
        </span>
        <input
          className="content-link-row-title"
          type="text"
          placeholder="Title (optional)"
          aria-label={`Title of link ${position + 1}`}
          value={row.title}
          onChange={(event) => props.onTitle(event.target.value)}
        />
        <div className="content-link-row-address">
          {label && <span className={badgeClass(label)}>{label}</span>}
          <input
            className={`${urlClass(row)}${label ? ' content-link-row-url--badged' : ''}`}
            type="text"
            placeholder="URL (required)"
            aria-label={`Address of link ${position + 1}`}
            value={row.url}
            onChange={(event) => props.onUrl(event.target.value)}
          />
          {mark && (
            <span className="content-link-row-mark" aria-label={`Link ${position + 1} status`}>
              {mark}
            </span>
          )}
        </div>
        {removable && (
          <button type="button" className="content-link-row-remove" title="Remove resource" onClick={props.onRemove}>
            <DeleteOutlineIcon fontSize="small" />
          </button>
        )}
      </div>
      {duplicate && <p className="content-link-row-duplicate">This URL already exists</p>}
    </div>
  );
}
