import KeyboardArrowDownIcon from '@mui/icons-material/KeyboardArrowDown';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import Tooltip from '@mui/material/Tooltip';
import type { PlaylistRef } from '../../foundation/records';
import { useMenuChoice } from '../common/useMenuChoice';

interface PlaylistChipsProps {
  playlists: readonly PlaylistRef[];
  onPlaylistSelect: (playlistId: string) => void;
}

/** The playlists a card's resource belongs to, over its picture; choosing one filters the gallery by it. */
export function PlaylistChips({ playlists, onPlaylistSelect }: PlaylistChipsProps) {
  const menu = useMenuChoice();
  if (playlists.length === 0) return null;
  const [only] = playlists;
  return (
    <div className="resource-card-playlists" onClick={(event) => event.stopPropagation()}>
      {playlists.length === 1 ? (
        <Tooltip title={only.name}>
          <button
            type="button"
            className="resource-card-playlist-chip"
            aria-label={`Filter by playlist ${only.name}`}
            onClick={() => onPlaylistSelect(only.id)}
          >
            {only.name}
          </button>
        </Tooltip>
      ) : (
        <>
          <button
            type="button"
            className="resource-card-playlist-chip"
            aria-label={`Show ${playlists.length} playlists`}
            aria-haspopup="menu"
            onClick={(event) => menu.openAt(event.currentTarget)}
          >
            {playlists.length} Playlists
            <KeyboardArrowDownIcon fontSize="inherit" />
          </button>
          {menu.mounted && (
            <Menu {...menu.menuProps}>
              {playlists.map((playlist) => (
                <MenuItem key={playlist.id} onClick={() => menu.choose(() => onPlaylistSelect(playlist.id))}>
                  {playlist.name}
                </MenuItem>
              ))}
            </Menu>
          )}
        </>
      )}
    </div>
  );
}
