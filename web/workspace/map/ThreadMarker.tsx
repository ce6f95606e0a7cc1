import CloseIcon from '@mui/icons-material/Close';
import MoreVertIcon from '@mui/icons-material/MoreVert';
import { IconButton, Menu, MenuItem } from '@mui/material';
import type { Node, NodeProps } from '@xyflow/react';
import { useState } from 'react';
import { useNotesSelector } from '../notes/threadsStore';
import type { Thread } from '../notes/threadRecords';
import { useMapActions } from './mapActions';
import { ThreadComments } from './ThreadComments';

export type ThreadMarkerNode = Node<{ thread: Thread }, 'thread'>;

/** A note placed on the map: a dot with its last author's initial; a double click opens its comments. */
export function ThreadMarker({ data, selected }: NodeProps<ThreadMarkerNode>) {
  const { thread } = data;
  const actions = useMapActions();
  const user = useNotesSelector((state) => state.user.currentUser);
  const [open, setOpen] = useState(false);
  // Only an open marker shows the store's busy state; closed ones ignore its every change.
  const loading = useNotesSelector((state) => open && state.threads.loading);
  const [menuAnchor, setMenuAnchor] = useState<HTMLElement | null>(null);
  const [deleting, setDeleting] = useState(false);
  const lastAuthor = thread.comments?.at(-1)?.user?.name?.trim();
  const initial = lastAuthor ? lastAuthor.charAt(0).toUpperCase() : 'T';

  const remove = async () => {
    setDeleting(true);
    // On success the thread leaves the store and its marker with it.
    if (!(await actions.deleteThread(thread.id))) setDeleting(false);
  };

  return (
    <div className={selected ? 'thread-marker thread-marker--selected' : 'thread-marker'}>
      <div
        className="thread-marker-dot"
        role="button"
        aria-label="Note on the map"
        tabIndex={0}
        onDoubleClick={(event) => {
          event.stopPropagation();
          setOpen(true);
        }}
      >
        <span className="thread-marker-avatar">{initial}</span>
      </div>
      {open && (
        <div
          className="thread-marker-popup nodrag nowheel nopan"
          role="dialog"
          aria-label="Comments"
          onDoubleClick={(event) => event.stopPropagation()}
        >
          <header className="thread-marker-popup-header">
            <h4>Comments</h4>
            {user !== null && user.id === thread.createdBy && (
              <IconButton size="small" aria-label="Thread actions" onClick={(event) => setMenuAnchor(event.currentTarget)}>
                <MoreVertIcon fontSize="small" />
              </IconButton>
            )}
            <IconButton size="small" aria-label="Close comments" onClick={() => setOpen(false)}>
              <CloseIcon fontSize="small" />
            </IconButton>
          </header>
          <Menu anchorEl={menuAnchor} open={menuAnchor !== null} onClose={() => setMenuAnchor(null)}>
            <MenuItem disabled={deleting} onClick={() => void remove()}>
              {deleting ? 'Deleting...' : 'Delete Thread'}
            </MenuItem>
          </Menu>
          <ThreadComments thread={thread} loading={loading && !deleting} />
        </div>
      )}
    </div>
  );
}
