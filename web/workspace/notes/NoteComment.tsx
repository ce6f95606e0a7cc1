import AddReactionOutlinedIcon from '@mui/icons-material/AddReactionOutlined';
import DeleteOutlinedIcon from '@mui/icons-material/DeleteOutlined';
import EditOutlinedIcon from '@mui/icons-material/EditOutlined';
import ReplyIcon from '@mui/icons-material/Reply';
import { useRef, useState } from 'react';
import { EmojiPicker } from '../common/EmojiPicker';
import { CommentEditor } from './CommentEditor';
import { commentExcerpt, relativeAge } from './noteOrder';
import { ReactionGroups } from './ReactionGroups';
import type { CommentReaction, ThreadComment } from './threadRecords';

export interface NoteCommentProps {
  comment: ThreadComment;
  userId: string | undefined;
  reactions: CommentReaction[] | undefined;
  reactionBusy: boolean;
  expanded: boolean;
  onExpandedChange: (expanded: boolean) => void;
  pickerOpen: boolean;
  onPickerOpenChange: (open: boolean) => void;
  onToggleReaction: (emoji: string) => void;
  onReply: () => void;
  /** Resolves to whether the edit was saved. */
  onEdit: (text: string) => Promise<boolean>;
  onDelete: () => void;
}

/** One comment of a note: author, text (cut at 200 characters), reactions, age, and its actions while the pointer is over it. */
export function NoteComment({
  comment,
  userId,
  reactions,
  reactionBusy,
  expanded,
  onExpandedChange,
  pickerOpen,
  onPickerOpenChange,
  onToggleReaction,
  onReply,
  onEdit,
  onDelete,
}: NoteCommentProps) {
  const [draft, setDraft] = useState<string | null>(null);
  const pickerToggle = useRef<HTMLButtonElement>(null);
  const own = userId !== undefined && comment.user?.id === userId;
  const name = comment.user?.name;
  const { shown, cut } = commentExcerpt(comment.comment ?? '', expanded);
  const age = relativeAge(comment.createdAt);

  const save = async () => {
    if (draft === null || draft.trim() === '') return;
    if (await onEdit(draft.trim())) setDraft(null);
  };

  return (
    <li className={draft === null ? 'note-comment' : 'note-comment note-comment--editing'} data-comment-id={comment.id}>
      <span className="note-comment-avatar" aria-hidden="true">
        {name ? name.charAt(0) : 'U'}
      </span>
      <div className="note-comment-body">
        <span className="note-comment-author">{name || 'User'}</span>
        {draft === null ? (
          <p className="note-comment-text">
            {shown}
            {cut && (expanded ? ' ' : '… ')}
            {cut && (
              <button type="button" className="note-comment-more" onClick={() => onExpandedChange(!expanded)}>
                {expanded ? 'Show less' : 'Read more'}
              </button>
            )}
          </p>
        ) : (
          <CommentEditor
            className="note-comment-editor"
            rows={Math.min(8, Math.max(2, draft.split('\n').length))}
            value={draft}
            onChange={setDraft}
            onSave={() => void save()}
            onCancel={() => setDraft(null)}
          />
        )}
        <div className="note-comment-footer">
          <ReactionGroups reactions={reactions} userId={userId} busy={reactionBusy} whileBusy="disabled" onToggle={onToggleReaction} />
          {age && <span className="note-comment-age">{age}</span>}
        </div>
        {draft === null && (
          <div className="note-comment-actions" role="toolbar" aria-label="Comment actions">
            <button ref={pickerToggle} type="button" title="Add reaction" aria-label="Add reaction" onClick={() => onPickerOpenChange(!pickerOpen)}>
              <AddReactionOutlinedIcon fontSize="inherit" />
            </button>
            {own && (
              <button type="button" title="Edit" aria-label="Edit" onClick={() => setDraft(comment.comment ?? '')}>
                <EditOutlinedIcon fontSize="inherit" />
              </button>
            )}
            <button type="button" title="Reply" aria-label="Reply" onClick={onReply}>
              <ReplyIcon fontSize="inherit" />
            </button>
            {own && (
              <button type="button" title="Delete" aria-label="Delete" onClick={onDelete}>
                <DeleteOutlinedIcon fontSize="inherit" />
              </button>
            )}
          </div>
        )}
        {pickerOpen && (
          <EmojiPicker
            className="note-comment-picker"
            theme="dark"
            toggle={pickerToggle}
            onPick={onToggleReaction}
            onClose={() => onPickerOpenChange(false)}
          />
        )}
      </div>
    </li>
  );
}
