import CheckIcon from '@mui/icons-material/Check';
import CloseIcon from '@mui/icons-material/Close';
import ContentCopyIcon from '@mui/icons-material/ContentCopy';
import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import IconButton from '@mui/material/IconButton';
import { useEffect, useRef, useState } from 'react';
import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { settings } from '../../foundation/config';

export interface DiscountDialogProps {
  open: boolean;
  onClose: () => void;
}

const COPIED_MS = 2000;

/** Writes the text to the clipboard; false when the page has no clipboard or the write is refused. */
async function copyText(text: string): Promise<boolean> {
  try {
    if (!navigator.clipboard) return false;
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

/** The Pro yearly offer the header's promotion button opens. */
export function DiscountDialog({ open, onClose }: DiscountDialogProps) {
  const navigate = useNavigate();
  const code = settings.proDiscountCode;
  const [copied, setCopied] = useState(false);
  const copiedTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(copiedTimer.current), []);

  // The copied mark and its toast follow a write that worked; a refused or
  // missing clipboard says so instead of claiming the code was copied.
  const copy = async () => {
    if (!(await copyText(code))) {
      toast.error("Couldn't copy the discount code");
      return;
    }
    setCopied(true);
    clearTimeout(copiedTimer.current);
    copiedTimer.current = setTimeout(() => setCopied(false), COPIED_MS);
    toast.success('Discount code copied!');
  };

  const leaveFor = (path: string) => {
    onClose();
    navigate(path);
  };

  return (
    <Dialog
      open={open}
      onClose={onClose}
      maxWidth="sm"
      fullWidth
      className="discount-dialog"
      aria-labelledby="discount-dialog-title"
      slotProps={{ paper: { className: 'discount-dialog-paper' }, backdrop: { className: 'discount-dialog-backdrop' } }}
    >
      <div className="discount-dialog-header">
        <h2 id="discount-dialog-title" className="discount-dialog-title">
          <span aria-hidden="true">🎉</span> Special Discount
        </h2>
        <IconButton className="discount-dialog-close" aria-label="Close" onClick={onClose}>
          <CloseIcon />
        </IconButton>
      </div>
      <div className="discount-dialog-body">
        <p className="discount-dialog-off">50% OFF</p>
        <p className="discount-dialog-offer">PRO Plan - First Year! 🎉</p>
        <div className="discount-dialog-code-box">
          <code className="discount-dialog-code">{code}</code>
          <IconButton
            className={copied ? 'discount-dialog-copy discount-dialog-copy--copied' : 'discount-dialog-copy'}
            aria-label={copied ? 'Discount code copied' : 'Copy discount code'}
            onClick={() => void copy()}
          >
            {copied ? <CheckIcon /> : <ContentCopyIcon />}
          </IconButton>
        </div>
        <p className="discount-dialog-note">*Limited time offer for our first customers!</p>
      </div>
      <div className="discount-dialog-actions">
        <Button variant="contained" onClick={() => leaveFor(`/upgrade?discount=${encodeURIComponent(code)}`)}>
          Apply Discount
        </Button>
        <Button variant="outlined" onClick={() => leaveFor('/upgrade')}>
          View All Plans
        </Button>
      </div>
    </Dialog>
  );
}
