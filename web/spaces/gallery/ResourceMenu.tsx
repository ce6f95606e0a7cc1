import MoreVertIcon from '@mui/icons-material/MoreVert';
import IconButton from '@mui/material/IconButton';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import { useState } from 'react';
import { useMenuChoice } from '../common/useMenuChoice';
import type { Resource } from '../../foundation/records';
import { useAppSelector } from '../../foundation/store';
import { copyLinkToClipboard } from '../common/copyLink';
import { DangerDialog } from '../common/DangerDialog';

interface ResourceMenuProps {
  resource: Resource;
  /** Public pages copy only: nothing there is renamed or deleted. */
  isPublic: boolean;
  onRename: () => void;
  onDelete: (resourceId: string) => Promise<void> | void;
}

/** The vertical-dots menu of a card or row, with its delete dialog. Clicks on it never reach the card. */
export function ResourceMenu({ resource, isPublic, onRename, onDelete }: ResourceMenuProps) {
  const menu = useMenuChoice();
  const [confirming, setConfirming] = useState(false);
  const deleting = useAppSelector((state) => state.spaces.isLoading);

  return (
    <span className="resource-menu" onClick={(event) => event.stopPropagation()}>
      <IconButton
        className="resource-menu-button"
        size="small"
        aria-label="More options"
        aria-haspopup="menu"
        onClick={(event) => menu.openAt(event.currentTarget)}
      >
        <MoreVertIcon fontSize="small" />
      </IconButton>
      {menu.mounted && (
        <Menu {...menu.menuProps}>
          <MenuItem onClick={() => menu.choose(() => void copyLinkToClipboard(resource.link))}>Copy</MenuItem>
          {!isPublic && <MenuItem onClick={() => menu.choose(onRename)}>Rename</MenuItem>}
          {!isPublic && (
            <MenuItem className="resource-menu-delete" onClick={() => menu.choose(() => setConfirming(true))}>
              Delete
            </MenuItem>
          )}
        </Menu>
      )}
      <DangerDialog
        open={confirming}
        title="Confirm: Delete Resource"
        text={`Are you sure you want to delete "${resource.title ?? ''}"?`}
        confirmLabel="Delete"
        busyLabel={deleting ? 'Deleting...' : null}
        onCancel={() => setConfirming(false)}
        onConfirm={async () => {
          await onDelete(resource.id);
          setConfirming(false);
        }}
      />
    </span>
  );
}
