import CheckIcon from '@mui/icons-material/Check';
import PlaylistAddIcon from '@mui/icons-material/PlaylistAdd';
import Button from '@mui/material/Button';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import { useState } from 'react';
import type { Playlist, Resource } from '../../foundation/records';
import { allInPlaylist } from './usePlaylistActions';

interface SelectionBarProps {
  selected: readonly Resource[];
  playlists: readonly Playlist[];
  onAddTo: (playlist: Playlist) => void;
  onRemoveFrom: (playlist: Playlist) => void;
  onDelete: () => void;
  onClear: () => void;
}

/** What select mode does with the selected resources. */
export function SelectionBar({ selected, playlists, onAddTo, onRemoveFrom, onDelete, onClear }: SelectionBarProps) {
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  return (
    <div className="resource-gallery-selection-bar" role="toolbar" aria-label="Selected resources">
      <span className="resource-gallery-selection-count">{selected.length} selected</span>
      <Button
        size="small"
        startIcon={<PlaylistAddIcon />}
        aria-haspopup="menu"
        onClick={(event) => setAnchor(event.currentTarget)}
      >
        Playlists
      </Button>
      <Menu anchorEl={anchor} open={anchor !== null} onClose={() => setAnchor(null)}>
        {playlists.length === 0 && <MenuItem disabled>No playlists yet</MenuItem>}
        {playlists.map((playlist) => {
          const remove = allInPlaylist(selected, playlist.id);
          const count = playlist.resourceCount === undefined ? '' : ` (${playlist.resourceCount})`;
          return (
            <MenuItem
              key={playlist.id}
              onClick={() => {
                setAnchor(null);
                if (remove) onRemoveFrom(playlist);
                else onAddTo(playlist);
              }}
            >
              {remove && <CheckIcon className="resource-gallery-selection-check" fontSize="small" />}
              {remove ? 'Remove from' : 'Add to'} {playlist.name}
              {count}
            </MenuItem>
          );
        })}
      </Menu>
      <Button size="small" color="error" onClick={onDelete}>
        Delete
      </Button>
      <Button size="small" onClick={onClear}>
        Clear
      </Button>
    </div>
  );
}
