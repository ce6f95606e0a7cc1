import AddCircleOutlineIcon from '@mui/icons-material/AddCircleOutlineOutlined';
import LinkIcon from '@mui/icons-material/Link';
import PlaylistPlayIcon from '@mui/icons-material/PlaylistPlay';
import ListItemIcon from '@mui/material/ListItemIcon';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import { linkAgentAvatar } from '../records';

export type AddMenuChoice = 'add-links' | 'add-playlist' | 'create-space';

const ENTRIES = [
  { value: 'add-links', label: 'Add Links', Icon: LinkIcon },
  { value: 'add-playlist', label: 'Add Playlist', Icon: PlaylistPlayIcon },
  { value: 'create-space', label: 'Create Space', Icon: AddCircleOutlineIcon },
] as const;

/** A select whose face always reads "Add Links" beside Pebbleton; choosing an entry never changes it. */
export function AddMenu({ onChoose }: { onChoose: (choice: AddMenuChoice) => void }) {
  return (
    <Select<AddMenuChoice | ''>
      className="add-menu"
      size="small"
      value=""
      displayEmpty
      inputProps={{ 'aria-label': 'Add Links' }}
      renderValue={() => (
        <span className="add-menu-face">
          <img className="add-menu-avatar" src={linkAgentAvatar} alt="Pebbleton Agent" />
          <span className="add-menu-label">Add Links</span>
        </span>
      )}
      onChange={(event) => {
        const choice = event.target.value;
        if (choice) onChoose(choice);
      }}
    >
      {ENTRIES.map(({ value, label, Icon }) => (
        <MenuItem key={value} value={value}>
          <ListItemIcon>
            <Icon fontSize="small" />
          </ListItemIcon>
          {label}
        </MenuItem>
      ))}
    </Select>
  );
}
