import CircularProgress from '@mui/material/CircularProgress';
import { useEffect, useState } from 'react';
import { useSearchParams } from 'react-router';
import { getSpaceById } from '../../foundation/api';
import { clearCurrentSpace, useAppDispatch } from '../../foundation/store';
import { LinkOrganizer } from './LinkOrganizer';
import { useHiddenSupportLauncher } from './useHiddenSupportLauncher';

/**
 * "/create-space": Pebbleton in create mode, for the space named by
 * `spaceId` when it loads. The organizer is shown once that load has settled,
 * so it greets or targets the space for certain, and each `spaceId` gets a
 * conversation of its own.
 */
export function CreateSpacePage() {
  const [query] = useSearchParams();
  const spaceId = query.get('spaceId') || undefined;
  const dispatch = useAppDispatch();
  const [settledFor, setSettledFor] = useState<string | null>(null);
  useHiddenSupportLauncher();

  useEffect(() => {
    if (!spaceId) {
      dispatch(clearCurrentSpace());
      return;
    }
    let current = true;
    dispatch(getSpaceById({ spaceId }))
      .unwrap()
      .catch(() => {
        if (current) dispatch(clearCurrentSpace());
      })
      .finally(() => {
        if (current) setSettledFor(spaceId);
      });
    return () => {
      current = false;
    };
  }, [dispatch, spaceId]);

  const ready = !spaceId || settledFor === spaceId;
  return (
    <div className="create-space-page">
      {ready ? (
        <LinkOrganizer key={spaceId ?? ''} isCreateSpaceMode currentSpaceId={spaceId} />
      ) : (
        <CircularProgress className="create-space-page-loading" aria-label="Loading space" />
      )}
    </div>
  );
}
