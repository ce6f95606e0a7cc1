import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import DialogContentText from '@mui/material/DialogContentText';
import DialogTitle from '@mui/material/DialogTitle';
import { useId } from 'react';
import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { cloneSpace } from '../../foundation/api';
import { selectCurrentUser, useAppDispatch, useAppSelector } from '../../foundation/store';

export interface CloneSpaceDialogProps {
  open: boolean;
  onClose: () => void;
  spaceId: string | undefined;
  /** The error toast's text for a refused clone. */
  failureText: (error: unknown) => string;
}

/** "Clone this space?": copies the space into the signed-in user's account and opens the copy. */
export function CloneSpaceDialog({ open, onClose, spaceId, failureText }: CloneSpaceDialogProps) {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const currentUser = useAppSelector(selectCurrentUser);
  const titleId = useId();

  const clone = async () => {
    onClose();
    if (!spaceId || !currentUser) {
      toast.error('Please log in to clone this space');
      return;
    }
    try {
      const copy = await dispatch(cloneSpace({ spaceId, userId: currentUser.id })).unwrap();
      toast.success('Space cloned successfully!');
      if (copy?.id) navigate(`/open-space/${encodeURIComponent(copy.id)}`);
    } catch (error) {
      toast.error(failureText(error));
    }
  };

  return (
    <Dialog open={open} onClose={onClose} aria-labelledby={titleId}>
      <DialogTitle id={titleId}>Clone this space?</DialogTitle>
      <DialogContent>
        <DialogContentText>
          This will create a copy of this space in your account. You can then edit and manage it independently.
        </DialogContentText>
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose}>Cancel</Button>
        <Button variant="contained" autoFocus onClick={() => void clone()}>
          Clone
        </Button>
      </DialogActions>
    </Dialog>
  );
}
