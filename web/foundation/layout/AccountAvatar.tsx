import Avatar from '@mui/material/Avatar';
import IconButton from '@mui/material/IconButton';
import Tooltip from '@mui/material/Tooltip';
import type { MouseEvent } from 'react';
import { getInitial } from '../links';

export interface AccountAvatarProps {
  picture?: string;
  name?: string;
  onOpen: (anchor: HTMLElement) => void;
}

/** The signed-in user's picture, or the first letter of their name, opening the account menu. */
export function AccountAvatar({ picture, name, onOpen }: AccountAvatarProps) {
  return (
    <Tooltip title="Account settings">
      <IconButton
        className="account-avatar"
        aria-label="Account settings"
        aria-haspopup="menu"
        onClick={(event: MouseEvent<HTMLElement>) => onOpen(event.currentTarget)}
      >
        <Avatar className="account-avatar-image" src={picture || undefined} alt={name ?? ''} sx={{ bgcolor: '#6b4fbb' }}>
          {getInitial(name)}
        </Avatar>
      </IconButton>
    </Tooltip>
  );
}
