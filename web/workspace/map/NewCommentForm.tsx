import { CircularProgress } from '@mui/material';
import { useState } from 'react';

/** Where the form opens: the pressed point in the canvas box and in the graph, and which way it unfolds. */
export interface NewCommentPlace {
  screenX: number;
  screenY: number;
  flowX: number;
  flowY: number;
  openUp: boolean;
  openLeft: boolean;
}

/** How near the canvas box's bottom and right edges a press turns the form up or to the left. */
export const OPEN_UP_WITHIN = 180;
export const OPEN_LEFT_WITHIN = 170;

export interface NewCommentFormProps {
  place: NewCommentPlace;
  loading: boolean;
  /** Resolves to whether the service took the note. */
  onSend: (text: string) => Promise<boolean>;
  onClose: () => void;
}

/** The small card a double click on the canvas opens, for a note at that point. */
export function NewCommentForm({ place, loading, onSend, onClose }: NewCommentFormProps) {
  const [text, setText] = useState('');
  const classes = ['new-comment-form', 'nodrag', 'nowheel'];
  if (place.openUp) classes.push('new-comment-form--up');
  if (place.openLeft) classes.push('new-comment-form--left');

  const send = async () => {
    const sent = text.trim();
    if (sent === '') return;
    setText('');
    // A refused note stays in the open form, so nothing typed is lost.
    if (await onSend(sent)) onClose();
    else setText((current) => (current === '' ? sent : current));
  };

  return (
    <div
      className={classes.join(' ')}
      style={{ left: place.screenX, top: place.screenY }}
      role="dialog"
      aria-label="New note"
      onDoubleClick={(event) => event.stopPropagation()}
    >
      <textarea autoFocus aria-label="New note text" placeholder="Add a comment..." value={text} onChange={(event) => setText(event.target.value)} />
      <div className="new-comment-form-buttons">
        <button type="button" onClick={onClose}>
          Cancel
        </button>
        <button type="button" className="new-comment-form-send" disabled={text.trim() === '' || loading} onClick={() => void send()}>
          {loading ? <CircularProgress size={14} /> : 'Send'}
        </button>
      </div>
    </div>
  );
}
