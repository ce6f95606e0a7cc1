import { useEffect, useRef, useState } from 'react';
import toast from 'react-hot-toast';
import { getPublicUrl, removeSharedUser, shareSpace } from '../../foundation/api';
import type { SharedUser } from '../../foundation/records';
import { selectCurrentSpace, selectCurrentUser, useAppDispatch, useAppSelector } from '../../foundation/store';
import { isEmailShape, publicLinkOf, removalAddress } from './sharingRules';

/** How long the link buttons read "Copied". */
export const COPIED_MS = 2000;

class SharingStep extends Error {}

/**
 * The share dialog's state and its three actions. It lives as long as the
 * action bar, so the invite text survives closing the dialog; the public flag
 * and the held link follow the current space whenever the store replaces it.
 */
export function useSharing() {
  const dispatch = useAppDispatch();
  const space = useAppSelector(selectCurrentSpace);
  const currentUser = useAppSelector(selectCurrentUser);
  const [isPublic, setIsPublic] = useState(false);
  const [link, setLink] = useState('');
  const [inviteText, setInviteText] = useState('');
  const [inviting, setInviting] = useState(false);
  const [busy, setBusy] = useState(false);
  const [copied, setCopied] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [removing, setRemoving] = useState<SharedUser | null>(null);
  // The "Copied" label's timer ends with the bar: it would otherwise set the
  // state of a bar that is gone.
  const copiedTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(copiedTimer.current), []);

  const [shownSpace, setShownSpace] = useState<typeof space | undefined>(undefined);
  if (space !== shownSpace) {
    setShownSpace(space);
    if (space?.sharingSetting) {
      setIsPublic(space.sharingSetting.isPublic);
      const own = publicLinkOf(space);
      if (own) setLink(own);
    }
  }

  const spaceId = space?.id;
  const share = (publicFlag: boolean, sharedUsers: string[]) =>
    dispatch(shareSpace({ spaceId: spaceId!, sharingSetting: { isPublic: publicFlag, sharedUsers, sharedTeams: [] } })).unwrap();
  const fetchLink = async () => String(await dispatch(getPublicUrl(spaceId!)).unwrap());

  const inviteByEmail = async () => {
    const address = inviteText.trim();
    if (!spaceId || !currentUser || address === '') return;
    if (!isEmailShape(address)) {
      setError('Please enter a valid email address');
      return;
    }
    setInviting(true);
    setError(null);
    try {
      await share(isPublic, [address]);
      setInviteText('');
    } catch {
      setError('Failed to invite user. Please try again.');
    } finally {
      setInviting(false);
    }
  };

  const togglePublicSharing = async () => {
    if (!spaceId) return;
    const next = !isPublic;
    setBusy(true);
    try {
      await share(next, []);
      setIsPublic(next);
      if (next && !link) setLink(await fetchLink());
      toast.success(next ? 'Space is now public' : 'Space is now restricted');
    } catch {
      setError('Failed to update sharing settings');
      toast.error('Failed to update sharing settings');
    } finally {
      setBusy(false);
    }
  };

  const step = async <T>(run: () => Promise<T>, failure: string): Promise<T> => {
    setBusy(true);
    try {
      return await run();
    } catch {
      setError(failure);
      throw new SharingStep(failure);
    } finally {
      setBusy(false);
    }
  };

  const copyPublicLink = async () => {
    if (!spaceId) return;
    let held = link;
    try {
      if (!isPublic) {
        held = await step(async () => {
          await share(true, []);
          setIsPublic(true);
          return fetchLink();
        }, 'Failed to enable public sharing');
        setLink(held);
      }
      if (!held) {
        held = await step(fetchLink, 'Failed to generate public link');
        setLink(held);
      }
    } catch (failure) {
      if (failure instanceof SharingStep) return;
      throw failure;
    }
    try {
      await navigator.clipboard.writeText(held);
      setCopied(true);
      clearTimeout(copiedTimer.current);
      copiedTimer.current = setTimeout(() => setCopied(false), COPIED_MS);
    } catch {
      setError('Failed to copy link to clipboard');
    }
  };

  const confirmRemoval = async () => {
    const address = removing && removalAddress(removing);
    if (!spaceId || !address) return;
    try {
      await dispatch(removeSharedUser({ spaceId, email: address }));
    } finally {
      setRemoving(null);
    }
  };

  return {
    space,
    isOwner: Boolean(space && currentUser && space.user?.id === currentUser.id),
    isPublic,
    link,
    inviteText,
    setInviteText,
    inviting,
    busy,
    copied,
    error,
    removing,
    askRemoval: setRemoving,
    cancelRemoval: () => setRemoving(null),
    inviteByEmail,
    togglePublicSharing,
    copyPublicLink,
    confirmRemoval,
    /** Closing forgets the copied look and the error, never the typed invite. */
    resetOnClose: () => {
      setCopied(false);
      setError(null);
    },
  };
}

export type Sharing = ReturnType<typeof useSharing>;
