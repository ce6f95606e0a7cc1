import { useEffect, useState } from 'react';
import { getPlaylist, listPlaylists } from '../../foundation/api';
import type { Playlist } from '../../foundation/records';

interface Loaded<T> {
  /** What the answer was for: the space id, and the playlist id for details. */
  key: string;
  value: T;
}

export interface SpacePlaylists {
  playlists: Playlist[];
  /** The selected playlist's details, once they have arrived. */
  details: Playlist | null;
  /** Asks for the list, and the selected playlist's details, again. */
  reload: () => void;
  /** Changes the list at once, before the reload's answer. */
  update: (change: (playlists: Playlist[]) => Playlist[]) => void;
}

/**
 * The space's playlists and the selected playlist's details. An answer that
 * arrives after the space or the playlist changed again, or after a newer
 * request, is dropped; a failure gives none.
 */
export function usePlaylists(spaceId: string | undefined, playlistId: string | null): SpacePlaylists {
  const [round, setRound] = useState(0);
  const [list, setList] = useState<Loaded<Playlist[]> | null>(null);
  const [details, setDetails] = useState<Loaded<Playlist | null> | null>(null);
  const listKey = spaceId ?? '';
  const detailsKey = `${listKey}/${playlistId ?? ''}`;

  useEffect(() => {
    if (!spaceId) return;
    let cancelled = false;
    listPlaylists(spaceId)
      .catch((): Playlist[] => [])
      .then((value) => {
        if (!cancelled) setList({ key: spaceId, value });
      });
    return () => {
      cancelled = true;
    };
  }, [spaceId, round]);

  useEffect(() => {
    if (!spaceId || !playlistId) return;
    let cancelled = false;
    const key = `${spaceId}/${playlistId}`;
    getPlaylist(spaceId, playlistId)
      .catch(() => null)
      .then((value) => {
        if (!cancelled) setDetails({ key, value });
      });
    return () => {
      cancelled = true;
    };
  }, [spaceId, playlistId, round]);

  return {
    playlists: list?.key === listKey ? list.value : [],
    details: playlistId && details?.key === detailsKey ? details.value : null,
    reload: () => setRound((n) => n + 1),
    update: (change) => setList((held) => (held?.key === listKey ? { key: listKey, value: change(held.value) } : held)),
  };
}
