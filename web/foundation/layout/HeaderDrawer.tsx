import Drawer from '@mui/material/Drawer';
import List from '@mui/material/List';
import ListItemButton from '@mui/material/ListItemButton';
import ListItemIcon from '@mui/material/ListItemIcon';
import ListItemText from '@mui/material/ListItemText';
import Typography from '@mui/material/Typography';
import type { ReactNode } from 'react';
import { brandLogo } from '../records';
import { ACCOUNT_ENTRIES, type AccountEntry } from './accountEntries';
import { NAV_ENTRIES, isNavEntryActive, type NavEntry } from './navEntries';
import type { HelpSection } from './headerSlots';

export interface HeaderDrawerProps {
  open: boolean;
  pathname: string;
  helpSections: readonly HelpSection[];
  onClose: () => void;
  onNavigate: (entry: NavEntry) => void;
  onHelpSection: (section: HelpSection) => void;
  onAccountEntry: (entry: AccountEntry) => void;
}

function DrawerEntry({ icon, label, active = false, onClick }: { icon: ReactNode; label: string; active?: boolean; onClick: () => void }) {
  return (
    <ListItemButton
      className={active ? 'header-drawer-entry active' : 'header-drawer-entry'}
      selected={active}
      aria-current={active ? 'page' : undefined}
      onClick={onClick}
    >
      <ListItemIcon>{icon}</ListItemIcon>
      <ListItemText primary={label} />
    </ListItemButton>
  );
}

/** The narrow windows' menu, from the left: navigation, help sections and the account entries. */
export function HeaderDrawer({ open, pathname, helpSections, onClose, onNavigate, onHelpSection, onAccountEntry }: HeaderDrawerProps) {
  // Every choice closes the drawer before it runs.
  const choose = (run: () => void) => () => {
    onClose();
    run();
  };
  return (
    <Drawer
      anchor="left"
      open={open}
      onClose={onClose}
      slotProps={{ paper: { className: 'header-drawer', sx: { width: 280, backgroundColor: '#2a2438', backgroundImage: 'none' } } }}
    >
      <nav className="header-drawer-content" aria-label="Menu">
        <img className="header-drawer-logo" src={brandLogo} alt="Brambleworth" />
        <List className="header-drawer-nav">
          {NAV_ENTRIES.map((entry) => (
            <DrawerEntry
              key={entry.path}
              icon={<entry.Icon />}
              label={entry.label}
              active={isNavEntryActive(entry.path, pathname)}
              onClick={choose(() => onNavigate(entry))}
            />
          ))}
        </List>
        <Typography variant="caption" className="header-drawer-caption">
          Help &amp; resources
        </Typography>
        <List className="header-drawer-help">
          {helpSections.map((section) => (
            <DrawerEntry key={section.id} icon={section.icon} label={section.title} onClick={choose(() => onHelpSection(section))} />
          ))}
        </List>
        <List className="header-drawer-account">
          {ACCOUNT_ENTRIES.map((entry) => (
            <DrawerEntry key={entry.label} icon={<entry.Icon />} label={entry.label} onClick={choose(() => onAccountEntry(entry))} />
          ))}
        </List>
      </nav>
    </Drawer>
  );
}
