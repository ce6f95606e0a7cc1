import DeleteOutlinedIcon from '@mui/icons-material/DeleteOutlined';
import MyLocationIcon from '@mui/icons-material/MyLocation';
import { IconButton, Tooltip } from '@mui/material';
import { useMemo, useState } from 'react';
import { ConfirmationDialog } from '../../foundation/dialogs';
import { NoteComment } from './NoteComment';
import { NoteComposer } from './NoteComposer';
import { orderThreads } from './noteOrder';
import { addComment, createThread, deleteComment, deleteThread, editComment } from './threadsApi';
import { setloadingStatus } from './threadsSlice';
import { useNotesDispatch, useNotesSelector } from './threadsStore';
import { useReactionRequests } from './useReactionRequests';
import { useReactionToggle } from './useReactionToggle';

/** Asks the insight map to bring a thread's marker into view. */
export const CENTER_MAP_ON_THREAD = 'center-map-on-thread';

type Pending = { kind: 'thread'; id: string } | { kind: 'comment'; id: string };

/**
 * The right pane's notes: the open resource's threads in the order of their
 * last comment, with replies, edits, deletions and reactions, and the
 * composer that starts new notes.
 */
export function NotesPanel() {
  const dispatch = useNotesDispatch();
  const resource = useNotesSelector((state) => state.resources.currentResource);
  const user = useNotesSelector((state) => state.user.currentUser);
  const threads = useNotesSelector((state) => state.threads.threads);
  const loading = useNotesSelector((state) => state.threads.loading);
  const reactions = useNotesSelector((state) => state.threads.reactions);
  const reactionLoading = useNotesSelector((state) => state.threads.reactionLoading);
  const toggleReaction = useReactionToggle();
  useReactionRequests(threads);

  const [replyingTo, setReplyingTo] = useState<string | null>(null);
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());
  const [pickerFor, setPickerFor] = useState<string | null>(null);
  const [pending, setPending] = useState<Pending | null>(null);
  const ordered = useMemo(() => orderThreads(threads), [threads]);

  if (!resource) {
    return (
      <div className="notes-panel notes-panel--no-resource">
        <p className="notes-panel-empty">Open a resource to see comments</p>
      </div>
    );
  }

  /** Runs one of the panel's actions: its failure shows nothing, and the shared loading flag is cleared after it. */
  const act = async (run: () => Promise<{ meta: { requestStatus: string } }>) => {
    try {
      return (await run()).meta.requestStatus === 'fulfilled';
    } finally {
      dispatch(setloadingStatus(false));
    }
  };

  const handleAddComment = (threadId: string, text: string) =>
    user ? act(() => dispatch(addComment({ threadId, comment: text, createdBy: user.id }))) : Promise.resolve(false);
  const handleCreateThreadWithComment = (text: string) =>
    user ? act(() => dispatch(createThread({ resourceId: resource.id, positionX: 0, positionY: 0, initialComment: text }))) : Promise.resolve(false);

  const confirmDeletion = () => {
    if (!pending) return;
    const { kind, id } = pending;
    void act(() => (kind === 'thread' ? dispatch(deleteThread(id)) : dispatch(deleteComment(id))));
  };

  return (
    <div className="notes-panel">
      <div className="notes-panel-list">
        {ordered.length === 0 && <p className="notes-panel-empty">No notes yet</p>}
        {ordered.map((thread) => (
          <section key={thread.id} className="notes-panel-thread" aria-label="Note" data-thread-id={thread.id}>
            <header className="notes-panel-thread-header">
              <Tooltip title="View on map">
                <IconButton
                  size="small"
                  className="notes-panel-locate"
                  onClick={() => window.dispatchEvent(new CustomEvent(CENTER_MAP_ON_THREAD, { detail: { threadId: thread.id } }))}
                >
                  <MyLocationIcon fontSize="small" />
                </IconButton>
              </Tooltip>
              {user?.id === thread.createdBy && (
                <Tooltip title="Delete thread">
                  <IconButton size="small" className="notes-panel-delete" onClick={() => setPending({ kind: 'thread', id: thread.id })}>
                    <DeleteOutlinedIcon fontSize="small" />
                  </IconButton>
                </Tooltip>
              )}
            </header>
            <ul className="notes-panel-comments">
              {(thread.comments ?? []).map((comment) => (
                <NoteComment
                  key={comment.id}
                  comment={comment}
                  userId={user?.id}
                  reactions={reactions[comment.id]}
                  reactionBusy={reactionLoading[comment.id] === true}
                  expanded={expanded.has(comment.id)}
                  onExpandedChange={(open) =>
                    setExpanded((current) => {
                      const next = new Set(current);
                      if (open) next.add(comment.id);
                      else next.delete(comment.id);
                      return next;
                    })
                  }
                  pickerOpen={pickerFor === comment.id}
                  onPickerOpenChange={(open) => setPickerFor(open ? comment.id : null)}
                  onToggleReaction={(emoji) => {
                    toggleReaction(comment.id, emoji);
                    setPickerFor(null);
                  }}
                  onReply={() => setReplyingTo(thread.id)}
                  onEdit={(text) => act(() => dispatch(editComment({ commentId: comment.id, comment: text })))}
                  onDelete={() => setPending({ kind: 'comment', id: comment.id })}
                />
              ))}
            </ul>
          </section>
        ))}
      </div>
      <NoteComposer
        replyingToThreadId={replyingTo}
        setReplyingToThreadId={setReplyingTo}
        handleAddComment={handleAddComment}
        handleCreateThreadWithComment={handleCreateThreadWithComment}
        loading={loading}
      />
      <ConfirmationDialog
        isOpen={pending !== null}
        onClose={() => setPending(null)}
        onConfirm={confirmDeletion}
        title={pending?.kind === 'thread' ? 'Delete thread' : 'Delete comment'}
        message={
          pending?.kind === 'thread' ? 'Are you sure you want to delete this thread and all its comments?' : 'Are you sure you want to delete this comment?'
        }
        confirmText="Delete"
        type="danger"
      />
    </div>
  );
}
