import ListItemIcon from '@mui/material/ListItemIcon';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import { ACCOUNT_ENTRIES, type AccountEntry } from './accountEntries';

export interface AccountMenuProps {
  anchor: HTMLElement | null;
  onClose: () => void;
  onChoose: (entry: AccountEntry) => void;
}

/** "View Plans", "Settings" and "Logout", anchored at the avatar's top right. */
export function AccountMenu({ anchor, onClose, onChoose }: AccountMenuProps) {
  return (
    <Menu
      className="account-menu"
      anchorEl={anchor}
      open={anchor !== null}
      onClose={onClose}
      anchorOrigin={{ vertical: 'bottom', horizontal: 'right' }}
      transformOrigin={{ vertical: 'top', horizontal: 'right' }}
    >
      {ACCOUNT_ENTRIES.map((entry) => (
        <MenuItem
          key={entry.label}
          onClick={() => {
            onClose();
            onChoose(entry);
          }}
        >
          <ListItemIcon>
            <entry.Icon fontSize="small" />
          </ListItemIcon>
          {entry.label}
        </MenuItem>
      ))}
    </Menu>
  );
}
