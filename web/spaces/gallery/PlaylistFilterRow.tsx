import MoreHorizIcon from '@mui/icons-material/MoreHoriz';
import PlaylistPlayIcon from '@mui/icons-material/PlaylistPlay';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import { useState } from 'react';
import { useMenuChoice } from '../common/useMenuChoice';
import type { Playlist } from '../../foundation/records';
import { PlaylistNameEditor } from './PlaylistNameEditor';

interface PlaylistFilterRowProps {
  playlist: Playlist;
  count: number;
  isSelected: boolean;
  onSelect: () => void;
  onRename?: (name: string) => Promise<void>;
  onRequestDelete?: () => void;
}

/** A playlist of the sidebar: its filter button and, where allowed, its rename and delete menu. */
export function PlaylistFilterRow({ playlist, count, isSelected, onSelect, onRename, onRequestDelete }: PlaylistFilterRowProps) {
  const menu = useMenuChoice();
  const [renaming, setRenaming] = useState(false);

  if (renaming && onRename) {
    return (
      <PlaylistNameEditor
        initialName={playlist.name}
        submitLabel="Save"
        onSubmit={async (name) => {
          await onRename(name);
          return true;
        }}
        onCancel={() => setRenaming(false)}
      />
    );
  }
  return (
    <div className="resource-filter-sidebar-playlist">
      <button
        type="button"
        className={`resource-filter-sidebar-item${isSelected ? ' resource-filter-sidebar-item--selected' : ''}`}
        aria-pressed={isSelected}
        aria-label={`Filter by playlist ${playlist.name}, ${count} items`}
        onClick={onSelect}
      >
        <PlaylistPlayIcon className="resource-filter-sidebar-item-icon" fontSize="small" />
        <span className="resource-filter-sidebar-item-label">{playlist.name}</span>
        <span className="resource-filter-sidebar-item-count">{count}</span>
      </button>
      {(onRename || onRequestDelete) && (
        <>
          <button
            type="button"
            className="resource-filter-sidebar-options"
            aria-label={`Options for ${playlist.name}`}
            aria-haspopup="menu"
            onClick={(event) => menu.openAt(event.currentTarget)}
          >
            <MoreHorizIcon fontSize="small" />
          </button>
          {menu.mounted && (
            <Menu {...menu.menuProps}>
              {onRename && <MenuItem onClick={() => menu.choose(() => setRenaming(true))}>Rename</MenuItem>}
              {onRequestDelete && (
                <MenuItem className="resource-filter-sidebar-delete" onClick={() => menu.choose(onRequestDelete)}>
                  Delete
                </MenuItem>
              )}
            </Menu>
          )}
        </>
      )}
    </div>
  );
}
