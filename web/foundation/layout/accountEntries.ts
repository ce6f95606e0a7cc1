import LogoutIcon from '@mui/icons-material/Logout';
import SettingsIcon from '@mui/icons-material/Settings';
import UpgradeIcon from '@mui/icons-material/Upgrade';
import type { SvgIconProps } from '@mui/material/SvgIcon';
import type { ComponentType } from 'react';

export interface AccountEntry {
  label: string;
  Icon: ComponentType<SvgIconProps>;
  /** Where the entry leads; the sign-out entry leads nowhere. */
  path?: string;
}

export const ACCOUNT_ENTRIES: readonly AccountEntry[] = [
  { label: 'View Plans', Icon: UpgradeIcon, path: '/upgrade' },
  { label: 'Settings', Icon: SettingsIcon, path: '/settings/general' },
  { label: 'Logout', Icon: LogoutIcon },
];
