import CloseIcon from '@mui/icons-material/Close';
import DeleteOutlineIcon from '@mui/icons-material/DeleteOutlined';
import LinkIcon from '@mui/icons-material/Link';
import Alert from '@mui/material/Alert';
import Avatar from '@mui/material/Avatar';
import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import DialogContent from '@mui/material/DialogContent';
import DialogTitle from '@mui/material/DialogTitle';
import IconButton from '@mui/material/IconButton';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import TextField from '@mui/material/TextField';
import { useId } from 'react';
import { getInitial } from '../../foundation/links';
import { DangerDialog } from '../common/DangerDialog';
import { removalQuestion, removalTitle } from './sharingRules';
import type { Sharing } from './useSharing';

const PUBLIC = 'Anyone with the link';
const RESTRICTED = 'Restricted';

export interface ShareSpaceDialogProps {
  open: boolean;
  onClose: () => void;
  sharing: Sharing;
}

function linkButtonLabel({ busy, copied, isPublic }: Sharing): string {
  if (busy) return 'Loading...';
  if (copied) return 'Copied';
  return isPublic ? 'Copy link' : 'Enable & Copy link';
}

/** Invitations by e-mail, the public link, and who can see the space. */
export function ShareSpaceDialog({ open, onClose, sharing }: ShareSpaceDialogProps) {
  const titleId = useId();
  const { space, isOwner, isPublic, busy, copied, error, removing } = sharing;
  const owner = space?.user;
  const sharedUsers = space?.sharingSetting?.sharedUsers ?? [];
  const close = () => {
    sharing.resetOnClose();
    onClose();
  };
  const canInvite = sharing.inviteText.trim() !== '' && !sharing.inviting;

  return (
    <>
      <Dialog open={open} onClose={close} maxWidth="sm" fullWidth aria-labelledby={titleId} className="share-space-dialog">
        <DialogTitle id={titleId} className="share-space-dialog-title">
          Share &apos;{space?.title ?? ''}&apos;
          <IconButton aria-label="Close" onClick={close} size="small">
            <CloseIcon fontSize="small" />
          </IconButton>
        </DialogTitle>
        <DialogContent>
          <h3 className="share-space-dialog-caption">Invite by Email</h3>
          <div className="share-space-dialog-invite">
            <TextField
              size="small"
              fullWidth
              placeholder="Add people by email..."
              slotProps={{ htmlInput: { 'aria-label': 'Invite by email' } }}
              value={sharing.inviteText}
              onChange={(event) => sharing.setInviteText(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === 'Enter' && canInvite) {
                  event.preventDefault();
                  void sharing.inviteByEmail();
                }
              }}
            />
            <Button className="share-space-dialog-invite-button" variant="contained" disabled={!canInvite} onClick={() => void sharing.inviteByEmail()}>
              {sharing.inviting ? 'Inviting...' : 'Invite'}
            </Button>
          </div>
          <div className="share-space-dialog-public">
            <LinkIcon />
            <div className="share-space-dialog-public-text">
              <strong>Anyone with the link</strong>
              <span>can view this space</span>
            </div>
            <Button variant="outlined" size="small" disabled={busy} onClick={() => void sharing.copyPublicLink()}>
              {linkButtonLabel(sharing)}
            </Button>
          </div>
          <h3 className="share-space-dialog-caption share-space-dialog-caption--upper">People with Access</h3>
          <ul className="share-space-dialog-people">
            <li className="share-space-dialog-person">
              <Avatar className="share-space-dialog-avatar">{getInitial(owner?.name) || 'H'}</Avatar>
              <span className="share-space-dialog-name">{owner?.name || 'You'}</span>
              <span className="share-space-dialog-role">Owner</span>
            </li>
            {sharedUsers.map((entry, i) => (
              <li className="share-space-dialog-person" key={`${entry.inviteEmail}-${i}`}>
                <Avatar className="share-space-dialog-avatar share-space-dialog-avatar--small">
                  {getInitial(entry.userName || entry.inviteEmail)}
                </Avatar>
                <span className="share-space-dialog-name">{entry.userName || entry.inviteEmail}</span>
                <span className="share-space-dialog-status">{entry.invitationStatus}</span>
                {isOwner && (
                  <IconButton size="small" title={removalTitle(entry)} aria-label={removalTitle(entry)} onClick={() => sharing.askRemoval(entry)}>
                    <DeleteOutlineIcon fontSize="small" />
                  </IconButton>
                )}
              </li>
            ))}
          </ul>
          <h3 className="share-space-dialog-caption">Permission</h3>
          <Select
            size="small"
            fullWidth
            value={isPublic ? PUBLIC : RESTRICTED}
            inputProps={{ 'aria-label': 'Permission' }}
            onChange={(event) => {
              if ((event.target.value === PUBLIC) !== isPublic) void sharing.togglePublicSharing();
            }}
          >
            <MenuItem value={PUBLIC}>{PUBLIC}</MenuItem>
            <MenuItem value={RESTRICTED}>{RESTRICTED}</MenuItem>
          </Select>
          {isPublic && (
            <Button
              className="share-space-dialog-copy"
              variant="outlined"
              fullWidth
              disabled={busy || !sharing.link}
              onClick={() => void sharing.copyPublicLink()}
            >
              {copied ? 'Copied' : 'Copy Link'}
            </Button>
          )}
          {error && (
            <Alert severity="error" className="share-space-dialog-error">
              {error}
            </Alert>
          )}
        </DialogContent>
      </Dialog>
      <DangerDialog
        open={removing !== null}
        title="Remove User from Space?"
        text={removing ? removalQuestion(removing) : ''}
        confirmLabel="Remove"
        onConfirm={() => void sharing.confirmRemoval()}
        onCancel={sharing.cancelRemoval}
      />
    </>
  );
}
