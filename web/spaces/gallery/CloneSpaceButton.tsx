import ContentCopyIcon from '@mui/icons-material/ContentCopy';
import IconButton from '@mui/material/IconButton';
import Tooltip from '@mui/material/Tooltip';
import { useState } from 'react';
import type { Space } from '../../foundation/records';
import { CloneSpaceDialog } from '../common/CloneSpaceDialog';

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
  const [asking, setAsking] = useState(false);
  return (
    <>
      <Tooltip title="Clone space">
        <IconButton className="resource-gallery-clone" aria-label="Clone space" onClick={() => setAsking(true)}>
          <ContentCopyIcon fontSize="small" />
        </IconButton>
      </Tooltip>
      <CloneSpaceDialog open={asking} onClose={() => setAsking(false)} spaceId={space.id} failureText={cloneFailureText} />
    </>
  );
}
