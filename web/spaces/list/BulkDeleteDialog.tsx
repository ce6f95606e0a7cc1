import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import DialogContentText from '@mui/material/DialogContentText';
import DialogTitle from '@mui/material/DialogTitle';
import { useId } from 'react';
import { spacesNoun } from './spaceCounts';

export interface BulkDeleteDialogProps {
  open: boolean;
  count: number;
  deleting: boolean;
  onCancel: () => void;
  onConfirm: () => void;
}

/** Asks before the selected spaces are deleted; both buttons wait while the deletion runs. */
export function BulkDeleteDialog({ open, count, deleting, onCancel, onConfirm }: BulkDeleteDialogProps) {
  const titleId = useId();
  return (
    <Dialog open={open} onClose={onCancel} aria-labelledby={titleId} className="confirmation-dialog spaces-bulk-delete-dialog">
      <DialogTitle id={titleId}>Delete spaces</DialogTitle>
      <DialogContent>
        <DialogContentText>Delete {spacesNoun(count, 'selected')}? This cannot be undone.</DialogContentText>
      </DialogContent>
      <DialogActions>
        <Button variant="outlined" onClick={onCancel} disabled={deleting}>
          Cancel
        </Button>
        <Button variant="contained" color="error" onClick={onConfirm} disabled={deleting}>
          {deleting ? 'Deleting…' : 'Delete'}
        </Button>
      </DialogActions>
    </Dialog>
  );
}
