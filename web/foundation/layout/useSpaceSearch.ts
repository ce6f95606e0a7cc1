import { useEffect, useMemo, useRef, useState } from 'react';
import { searchSpaces } from '../api/spacesApi';
import { useAppDispatch, useAppSelector, useAppStore } from '../store/hooks';
import { selectCurrentUser, selectSearchableSpaces } from '../store/selectors';
import { isSearchableText, localMatches, offeredOptions, remoteHits, type SpaceSearchHit, type SpaceSearchOption } from './spaceSearch';

export const SEARCH_DEBOUNCE_MS = 500;

const NO_HITS: SpaceSearchOption[] = [];

export interface SpaceSearch {
  /** The search text, shared with the spaces page through the store. */
  text: string;
  options: SpaceSearchOption[];
  isSearching: boolean;
}

/**
 * The header's space search: local matches at once, the service's hits 500 ms
 * after the last change of the text. A request counter and a look at the
 * current text drop every answer but the newest request's for the text still
 * typed, and only that request switches the spinner off.
 */
export function useSpaceSearch(): SpaceSearch {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const text = useAppSelector((state) => state.spaces.searchQuery);
  const currentUser = useAppSelector(selectCurrentUser);
  const searchable = useAppSelector(selectSearchableSpaces);
  const local = useMemo(() => localMatches(searchable, text), [searchable, text]);
  const userId = currentUser?.id;
  // Hits belong to the inputs they were searched for; any change of the text,
  // the user or the local list clears them by leaving them behind.
  const inputs = useMemo(() => ({ text, userId, local }), [text, userId, local]);
  const [remote, setRemote] = useState<{ inputs: typeof inputs; options: SpaceSearchOption[] } | null>(null);
  const [isSearching, setSearching] = useState(false);
  const counter = useRef(0);

  useEffect(() => {
    const timer = setTimeout(async () => {
      counter.current += 1;
      const request = counter.current;
      if (!isSearchableText(inputs.text) || !inputs.userId) {
        setSearching(false);
        return;
      }
      const stale = () => counter.current !== request || store.getState().spaces.searchQuery !== inputs.text;
      setSearching(true);
      try {
        const reply = await dispatch(searchSpaces({ userId: inputs.userId, query: inputs.text })).unwrap();
        const hits: unknown = reply?.data;
        if (!stale() && Array.isArray(hits)) {
          const options = remoteHits(hits as SpaceSearchHit[], inputs.local);
          if (!stale()) setRemote({ inputs, options });
        }
      } catch {
        // A failed search leaves the local matches alone on offer.
      } finally {
        if (counter.current === request) setSearching(false);
      }
    }, SEARCH_DEBOUNCE_MS);
    return () => clearTimeout(timer);
  }, [dispatch, store, inputs]);

  const hits = remote?.inputs === inputs ? remote.options : NO_HITS;
  const options = useMemo(() => offeredOptions(text, local, hits), [text, local, hits]);
  return { text, options, isSearching };
}
