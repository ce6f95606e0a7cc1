import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import DialogTitle from '@mui/material/DialogTitle';
import type { MouseEvent } from 'react';

export interface DeleteSpaceDialogProps {
  open: boolean;
  title: string;
  onCancel: () => void;
  onConfirm: () => void;
}

// The dialog is drawn in a portal, but React still passes its clicks up to the card.
const keepFromCard = (event: MouseEvent) => event.stopPropagation();

/** Asks before one space is deleted from its card. */
export function DeleteSpaceDialog({ open, title, onCancel, onConfirm }: DeleteSpaceDialogProps) {
  return (
    <Dialog open={open} onClose={onCancel} className="confirmation-dialog delete-dialog" onClick={keepFromCard}>
      <DialogTitle>Confirm: Delete Space</DialogTitle>
      <DialogContent>
        <p>Are you sure you want to delete &quot;{title}&quot;?</p>
        <p className="warning-text">This action cannot be undone.</p>
      </DialogContent>
      <DialogActions>
        <Button variant="outlined" onClick={onCancel}>
          Cancel
        </Button>
        <Button variant="contained" color="error" onClick={onConfirm}>
          Delete
        </Button>
      </DialogActions>
    </Dialog>
  );
}
