import SchoolIcon from '@mui/icons-material/School';
import TrackChangesIcon from '@mui/icons-material/TrackChanges';
import WorkspacesIcon from '@mui/icons-material/Workspaces';
import type { SvgIconProps } from '@mui/material/SvgIcon';
import type { ComponentType } from 'react';

export interface NavEntry {
  label: string;
  path: string;
  Icon: ComponentType<SvgIconProps>;
}

export const NAV_ENTRIES: readonly NavEntry[] = [
  { label: 'Learning', path: '/', Icon: SchoolIcon },
  { label: 'Focus', path: '/focus', Icon: TrackChangesIcon },
  { label: 'Spaces', path: '/spaces', Icon: WorkspacesIcon },
];

/** An entry is active on its own path and, but for "/", on every path that begins with it. */
export function isNavEntryActive(entryPath: string, pathname: string): boolean {
  return pathname === entryPath || (entryPath !== '/' && pathname.startsWith(entryPath));
}

/** Where each help section's entry leads. */
export function helpSectionPath(sectionId: string): string {
  return `/help?section=${sectionId}`;
}
