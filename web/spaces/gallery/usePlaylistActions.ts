import { useState } from 'react';
import toast from 'react-hot-toast';
import {
  addResourcesToPlaylist,
  createPlaylist,
  deletePlaylist,
  getSpaceById,
  removeResourceFromPlaylist,
  updatePlaylist,
} from '../../foundation/api';
import type { Playlist, Resource } from '../../foundation/records';
import { useAppDispatch } from '../../foundation/store';
import type { SpacePlaylists } from './usePlaylists';

export interface PlaylistDeletion {
  id: string;
  name: string;
  deleting: boolean;
}

interface PlaylistActionsInput {
  spaceId: string;
  playlists: SpacePlaylists;
  /** Called when the playlist being deleted is the selected filter. */
  onDeletingSelected: (playlistId: string) => void;
  /** Empties the selection and leaves select mode after a playlist took or lost resources. */
  onSelectionDone: () => void;
}

/** Whether every one of the resources already belongs to the playlist, by the resources' own lists. */
export function allInPlaylist(resources: readonly Resource[], playlistId: string): boolean {
  return resources.length > 0 && resources.every((r) => r.playlists?.some((p) => p.id === playlistId));
}

function countOfReply(reply: unknown, fallback: number): number {
  const resources = (reply as { resources?: unknown } | null)?.resources;
  return Array.isArray(resources) ? resources.length : fallback;
}

/** The gallery's playlist changes, each followed by the reloads that keep counts and chips in step with the service. */
export function usePlaylistActions({ spaceId, playlists, onDeletingSelected, onSelectionDone }: PlaylistActionsInput) {
  const dispatch = useAppDispatch();
  const [deletion, setDeletion] = useState<PlaylistDeletion | null>(null);

  const reloadSpace = () => {
    void dispatch(getSpaceById({ spaceId }));
  };

  const create = async (name: string): Promise<boolean> => {
    try {
      const created = await createPlaylist(spaceId, { name: name.trim() });
      playlists.update((list) => [...list, created]);
      playlists.reload();
      return true;
    } catch {
      toast.error('Failed to create playlist');
      return false;
    }
  };

  const rename = async (playlistId: string, name: string): Promise<void> => {
    try {
      const renamed = await updatePlaylist(spaceId, playlistId, { name });
      toast.success('Playlist renamed');
      playlists.update((list) => list.map((p) => (p.id === playlistId ? { ...p, name: renamed?.name ?? name } : p)));
      playlists.reload();
    } catch {
      toast.error('Failed to rename playlist');
    }
  };

  const confirmDelete = async () => {
    if (!deletion || deletion.deleting) return;
    const { id } = deletion;
    setDeletion({ ...deletion, deleting: true });
    onDeletingSelected(id);
    try {
      await deletePlaylist(spaceId, id);
      toast.success('Playlist deleted');
      playlists.update((list) => list.filter((p) => p.id !== id));
      playlists.reload();
      reloadSpace();
    } catch {
      toast.error('Failed to delete playlist');
    }
    setDeletion(null);
  };

  // A failed add or remove may still have changed some memberships, so it reloads like a success.
  const afterMembershipChange = () => {
    playlists.reload();
    reloadSpace();
  };

  const addTo = async (playlist: Playlist, resourceIds: string[]) => {
    try {
      const reply = await addResourcesToPlaylist(spaceId, playlist.id, resourceIds);
      toast.success(`Added ${resourceIds.length} item(s) to playlist`);
      onSelectionDone();
      const count = countOfReply(reply, (playlist.resourceCount ?? 0) + resourceIds.length);
      playlists.update((list) => list.map((p) => (p.id === playlist.id ? { ...p, resourceCount: count } : p)));
    } catch {
      toast.error('Failed to add to playlist');
    }
    afterMembershipChange();
  };

  const removeFrom = async (playlist: Playlist, selected: readonly Resource[]) => {
    const members = selected.filter((r) => r.playlists?.some((p) => p.id === playlist.id));
    // Every removal is waited for, failed or not, so the reload sees what they all did.
    const outcomes = await Promise.allSettled(members.map((r) => removeResourceFromPlaylist(spaceId, playlist.id, r.id)));
    if (outcomes.every((outcome) => outcome.status === 'fulfilled')) {
      toast.success(`Removed ${members.length} item(s) from playlist`);
      onSelectionDone();
    } else {
      toast.error('Failed to remove from playlist');
    }
    afterMembershipChange();
  };

  return {
    create,
    rename,
    addTo,
    removeFrom,
    deletion,
    requestDelete: (id: string, name: string) => setDeletion({ id, name, deleting: false }),
    cancelDelete: () => setDeletion((held) => (held?.deleting ? held : null)),
    confirmDelete,
  };
}
