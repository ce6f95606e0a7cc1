import MoreHorizIcon from '@mui/icons-material/MoreHoriz';
import SendIcon from '@mui/icons-material/Send';
import { CircularProgress, IconButton, Menu, MenuItem } from '@mui/material';
import { useEffect, useRef, useState, type FormEvent } from 'react';
import { EmojiPicker } from '../common/EmojiPicker';
import { CommentEditor } from '../notes/CommentEditor';
import { getReactions } from '../notes/threadsApi';
import { useNotesDispatch, useNotesSelector } from '../notes/threadsStore';
import { ReactionGroups } from '../notes/ReactionGroups';
import type { Thread, ThreadComment } from '../notes/threadRecords';
import { useReactionToggle } from '../notes/useReactionToggle';
import { formatCommentAge } from './commentAge';
import { useMapActions } from './mapActions';

export interface ThreadCommentsProps {
  thread: Thread;
  loading: boolean;
}

function CommentRow({ threadId, comment }: { threadId: string; comment: ThreadComment }) {
  const actions = useMapActions();
  const user = useNotesSelector((state) => state.user.currentUser);
  const reactions = useNotesSelector((state) => state.threads.reactions[comment.id]);
  const busy = useNotesSelector((state) => state.threads.reactionLoading[comment.id] === true);
  const toggleReaction = useReactionToggle();
  const [draft, setDraft] = useState<string | null>(null);
  const [menuAnchor, setMenuAnchor] = useState<HTMLElement | null>(null);
  const [pickerOpen, setPickerOpen] = useState(false);
  const pickerToggle = useRef<HTMLButtonElement>(null);
  const own = user !== null && comment.user?.id === user.id;
  const initial = (comment.user?.name ?? '').trim().charAt(0).toUpperCase();

  const save = async () => {
    if (draft === null || draft.trim() === '') return;
    if (await actions.editComment(comment.id, draft.trim())) setDraft(null);
  };

  return (
    <li className="thread-comments-item" data-comment-id={comment.id}>
      <span className="thread-comments-avatar" aria-hidden="true">
        {initial}
      </span>
      <div className="thread-comments-body">
        <div className="thread-comments-meta">
          <span className="thread-comments-author">{comment.user?.name}</span>
          <span className="thread-comments-age">{formatCommentAge(comment.createdAt)}</span>
        </div>
        {draft === null ? (
          <p className="thread-comments-text">{comment.comment}</p>
        ) : (
          <CommentEditor className="thread-comments-editor" value={draft} onChange={setDraft} onSave={() => void save()} onCancel={() => setDraft(null)} />
        )}
        <ReactionGroups
          reactions={reactions}
          userId={user?.id}
          busy={busy}
          whileBusy="dimmed"
          onToggle={(emoji) => toggleReaction(comment.id, emoji)}
        />
      </div>
      <div className="thread-comments-tools">
        <button ref={pickerToggle} type="button" className="thread-comments-react" aria-label="Add reaction" onClick={() => setPickerOpen(!pickerOpen)}>
          😊
        </button>
        {own && draft === null && (
          <IconButton size="small" aria-label="More" onClick={(event) => setMenuAnchor(event.currentTarget)}>
            <MoreHorizIcon fontSize="small" />
          </IconButton>
        )}
      </div>
      <Menu anchorEl={menuAnchor} open={menuAnchor !== null} onClose={() => setMenuAnchor(null)}>
        <MenuItem
          onClick={() => {
            setMenuAnchor(null);
            setDraft(comment.comment);
          }}
        >
          Edit
        </MenuItem>
        <MenuItem
          onClick={() => {
            setMenuAnchor(null);
            void actions.deleteComment(threadId, comment.id);
          }}
        >
          Delete
        </MenuItem>
      </Menu>
      {pickerOpen && (
        <EmojiPicker
          className="thread-comments-picker"
          theme="light"
          toggle={pickerToggle}
          onPick={(emoji) => {
            toggleReaction(comment.id, emoji);
            setPickerOpen(false);
          }}
          onClose={() => setPickerOpen(false)}
        />
      )}
    </li>
  );
}

/** A marker's comments with their reactions, and the field that adds one. */
export function ThreadComments({ thread, loading }: ThreadCommentsProps) {
  const dispatch = useNotesDispatch();
  const actions = useMapActions();
  const user = useNotesSelector((state) => state.user.currentUser);
  const [text, setText] = useState('');
  const comments = thread.comments ?? [];
  // Keyed by the ids, not by the list: a rebuilt list of the same comments asks for nothing again.
  const commentIds = comments.map((c) => c.id).filter(Boolean).join('\n');
  useEffect(() => {
    for (const commentId of commentIds.split('\n').filter(Boolean)) void dispatch(getReactions({ commentId }));
  }, [dispatch, commentIds]);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const sent = text.trim();
    if (sent === '' || !user) return;
    setText('');
    if (!(await actions.addComment(thread.id, sent))) setText((current) => (current === '' ? sent : current));
  };

  return (
    <div className="thread-comments">
      {loading && <CircularProgress size={18} className="thread-comments-loading" />}
      <ul className="thread-comments-list">
        {comments.map((comment) => (
          <CommentRow key={comment.id} threadId={thread.id} comment={comment} />
        ))}
      </ul>
      <form className="thread-comments-form" onSubmit={(event) => void submit(event)}>
        <input aria-label="Add a comment" placeholder="Add a comment..." value={text} onChange={(event) => setText(event.target.value)} />
        <IconButton type="submit" size="small" aria-label="Send">
          {loading ? <CircularProgress size={16} /> : <SendIcon fontSize="small" />}
        </IconButton>
      </form>
    </div>
  );
}
