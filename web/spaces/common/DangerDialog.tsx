import Button from '@mui/material/Button';
import CircularProgress from '@mui/material/CircularProgress';
import Dialog from '@mui/material/Dialog';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import DialogContentText from '@mui/material/DialogContentText';
import DialogTitle from '@mui/material/DialogTitle';
import { useId, useState } from 'react';

export interface DangerDialogProps {
  open: boolean;
  title: string;
  text: string;
  /** The red button's label: "Delete". */
  confirmLabel: string;
  /** While set, both buttons are disabled, the red one shows a spinner and this label, and the dialog stays open. */
  busyLabel?: string | null;
  onConfirm: () => void;
  onCancel: () => void;
}

/**
 * Asks before something that cannot be undone: "Cancel" (outlined) and a red
 * confirmation. Drawn only from its opening to the end of its closing, as
 * every card and row holds one.
 */
export function DangerDialog(props: DangerDialogProps) {
  const [shown, setShown] = useState(props.open);
  if (props.open && !shown) setShown(true);
  return shown ? <OpenDangerDialog {...props} onExited={() => setShown(false)} /> : null;
}

function OpenDangerDialog({
  open,
  title,
  text,
  confirmLabel,
  busyLabel = null,
  onConfirm,
  onCancel,
  onExited,
}: DangerDialogProps & { onExited: () => void }) {
  const titleId = useId();
  const busy = busyLabel !== null;
  return (
    <Dialog
      open={open}
      onClose={busy ? undefined : onCancel}
      aria-labelledby={titleId}
      className="danger-dialog"
      slotProps={{ transition: { onExited } }}
    >
      <DialogTitle id={titleId}>{title}</DialogTitle>
      <DialogContent>
        <DialogContentText>{text}</DialogContentText>
      </DialogContent>
      <DialogActions>
        <Button variant="outlined" onClick={onCancel} disabled={busy}>
          Cancel
        </Button>
        <Button
          className="danger-dialog-confirm"
          variant="contained"
          color="error"
          onClick={onConfirm}
          disabled={busy}
          startIcon={busy ? <CircularProgress size={16} color="inherit" /> : undefined}
        >
          {busy ? busyLabel : confirmLabel}
        </Button>
      </DialogActions>
    </Dialog>
  );
}
