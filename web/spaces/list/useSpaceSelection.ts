import { useState } from 'react';

export interface SpaceSelection {
  selectMode: boolean;
  /** In the order they were chosen. */
  selectedIds: string[];
  enterSelectMode: () => void;
  /** Leaves select mode and empties the selection. */
  leaveSelectMode: () => void;
  toggle: (spaceId: string) => void;
  clear: () => void;
}

/**
 * Select mode and the chosen spaces. Whenever `resetKey` changes (the
 * filters, the focus or the search text) select mode ends and the selection
 * empties, so an action never reaches spaces the list no longer shows.
 */
export function useSpaceSelection(resetKey: string): SpaceSelection {
  const [selectMode, setSelectMode] = useState(false);
  const [selectedIds, setSelectedIds] = useState<string[]>([]);
  const [keyOfSelection, setKeyOfSelection] = useState(resetKey);
  if (keyOfSelection !== resetKey) {
    setKeyOfSelection(resetKey);
    setSelectMode(false);
    setSelectedIds([]);
  }

  return {
    selectMode,
    selectedIds,
    enterSelectMode: () => setSelectMode(true),
    leaveSelectMode: () => {
      setSelectMode(false);
      setSelectedIds([]);
    },
    toggle: (spaceId) =>
      setSelectedIds((last) => (last.includes(spaceId) ? last.filter((id) => id !== spaceId) : [...last, spaceId])),
    clear: () => setSelectedIds([]),
  };
}
