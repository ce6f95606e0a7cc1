import Dialog from '@mui/material/Dialog';
import { useEffect, useRef, useState } from 'react';
import { matchPath, useLocation } from 'react-router';
import type { AddLinksModalProps } from '../../foundation/layout';
import { LinkOrganizer } from './LinkOrganizer';

/** The id of the space whose page is shown, if a space page is. */
function spacePageId(pathname: string): string | undefined {
  return matchPath('/open-space/:spaceId/*', pathname)?.params.spaceId;
}

/**
 * The header's add-links dialog: Pebbleton over whatever screen is open. Each
 * opening starts a new conversation, and a change of address closes it. Only
 * the space of the page behind it is preselected, so links never go to a
 * space visited earlier.
 */
export function AddLinksModal({ open, onClose, isAddPlaylistMode }: AddLinksModalProps) {
  const { pathname } = useLocation();
  const [opening, setOpening] = useState(0);
  const [wasOpen, setWasOpen] = useState(open);
  if (open !== wasOpen) {
    setWasOpen(open);
    if (open) setOpening((n) => n + 1);
  }

  const shownPath = useRef(pathname);
  useEffect(() => {
    if (open && shownPath.current !== pathname) onClose();
    shownPath.current = pathname;
  }, [open, pathname, onClose]);

  return (
    <Dialog open={open} onClose={onClose} maxWidth={false} slotProps={{ paper: { className: 'add-links-modal-paper' } }}>
      <div className="add-links-modal">
        <LinkOrganizer key={opening} onClose={onClose} isAddPlaylistMode={isAddPlaylistMode} currentSpaceId={spacePageId(pathname)} />
      </div>
    </Dialog>
  );
}
