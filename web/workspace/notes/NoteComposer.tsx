import SendIcon from '@mui/icons-material/Send';
import { CircularProgress, IconButton, Tooltip } from '@mui/material';
import { useRef, useState, type KeyboardEvent } from 'react';

export interface NoteComposerProps {
  replyingToThreadId: string | null;
  setReplyingToThreadId: (threadId: string | null) => void;
  /** Resolves to whether the service took the comment. */
  handleAddComment: (threadId: string, text: string) => Promise<boolean>;
  /** Resolves to whether the service took the note. */
  handleCreateThreadWithComment: (text: string) => Promise<boolean>;
  loading: boolean;
}

/**
 * The field under the notes: a new note, or a reply to the chosen thread.
 * It empties at once on sending; a text the service refuses comes back if
 * the field is still empty by then, so nothing typed is lost.
 */
export function NoteComposer({ replyingToThreadId, setReplyingToThreadId, handleAddComment, handleCreateThreadWithComment, loading }: NoteComposerProps) {
  const [text, setText] = useState('');
  const field = useRef<HTMLTextAreaElement>(null);
  const blank = text.trim() === '';

  const send = async () => {
    const sent = text.trim();
    if (sent === '') return;
    const target = replyingToThreadId;
    setText('');
    setReplyingToThreadId(null);
    field.current?.focus();
    const taken = target ? await handleAddComment(target, sent) : await handleCreateThreadWithComment(sent);
    if (!taken) setText((current) => (current === '' ? sent : current));
  };

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== 'Enter' || event.shiftKey || event.nativeEvent.isComposing) return;
    event.preventDefault();
    void send();
  };

  return (
    <div className="note-composer">
      {replyingToThreadId && (
        <div className="note-composer-reply">
          <span>Replying to thread</span>
          <button
            type="button"
            className="note-composer-clear"
            onClick={() => {
              setReplyingToThreadId(null);
              setText('');
            }}
          >
            Clear
          </button>
        </div>
      )}
      <div className="note-composer-row">
        <textarea
          ref={field}
          className="note-composer-input"
          rows={3}
          value={text}
          placeholder={replyingToThreadId ? 'Click Reply on a message to add a comment' : 'Add a note...'}
          aria-label={replyingToThreadId ? 'Reply' : 'New note'}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={onKeyDown}
        />
        <Tooltip title="Send (Enter). Shift+Enter for new line" describeChild>
          <span>
            <IconButton className="note-composer-send" aria-label="Send comment" disabled={blank || loading} onClick={() => void send()}>
              {loading ? <CircularProgress size={18} /> : <SendIcon fontSize="small" />}
            </IconButton>
          </span>
        </Tooltip>
      </div>
    </div>
  );
}
