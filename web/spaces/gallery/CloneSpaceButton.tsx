import ContentCopyIcon from '@mui/icons-material/ContentCopy';
import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import DialogContentText from '@mui/material/DialogContentText';
import DialogTitle from '@mui/material/DialogTitle';
import IconButton from '@mui/material/IconButton';
import Tooltip from '@mui/material/Tooltip';
import { useId, useState } from 'react';
import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { cloneSpace } from '../../foundation/api';
import type { Space } from '../../foundation/records';
import { selectCurrentUser, useAppDispatch, useAppSelector } from '../../foundation/store';

const CLONE_FAILED = 'Failed to clone space';

/** The service's text a clone was refused with, or the error's own message. */
export function cloneFailureText(error: unknown): string {
  if (typeof error === 'string' && error !== '') return error;
  if (error && typeof error === 'object' && 'message' in error && typeof error.message === 'string' && error.message !== '') {
    return error.message;
  }
  return CLONE_FAILED;
}

/** "Clone space": asks first, then copies the space into the signed-in user's account and opens the copy. */
export function CloneSpaceButton({ space }: { space: Space }) {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const currentUser = useAppSelector(selectCurrentUser);
  const [asking, setAsking] = useState(false);
  const titleId = useId();

  const clone = async () => {
    setAsking(false);
    if (!currentUser) {
      toast.error('Please log in to clone this space');
      return;
    }
    try {
      const copy = await dispatch(cloneSpace({ spaceId: space.id, userId: currentUser.id })).unwrap();
      toast.success('Space cloned successfully!');
      if (copy?.id) navigate(`/open-space/${encodeURIComponent(copy.id)}`);
    } catch (error) {
      toast.error(cloneFailureText(error));
    }
  };

  return (
    <>
      <Tooltip title="Clone space">
        <IconButton className="resource-gallery-clone" aria-label="Clone space" onClick={() => setAsking(true)}>
          <ContentCopyIcon fontSize="small" />
        </IconButton>
      </Tooltip>
      <Dialog open={asking} onClose={() => setAsking(false)} aria-labelledby={titleId}>
        <DialogTitle id={titleId}>Clone this space?</DialogTitle>
        <DialogContent>
          <DialogContentText>
            This will create a copy of this space in your account. You can then edit and manage it independently.
          </DialogContentText>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setAsking(false)}>Cancel</Button>
          <Button variant="contained" autoFocus onClick={() => void clone()}>
            Clone
          </Button>
        </DialogActions>
      </Dialog>
    </>
  );
}
