import ArrowDropDownIcon from '@mui/icons-material/ArrowDropDown';
import HelpOutlineIcon from '@mui/icons-material/HelpOutlineOutlined';
import ListItemIcon from '@mui/material/ListItemIcon';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import { useState } from 'react';
import type { HelpSection } from './headerSlots';

export const HELP_TOOLTIP = 'Help Center – Get Started, Release notes, Learning Guides';

export interface HelpMenuProps {
  sections: readonly HelpSection[];
  onChoose: (section: HelpSection) => void;
  /** Icon only, as the narrow layouts show it. */
  compact?: boolean;
}

/** The "Help" segment of the navigation group and its menu of help sections. */
export function HelpMenu({ sections, onChoose, compact = false }: HelpMenuProps) {
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  return (
    <>
      <Tooltip title={HELP_TOOLTIP}>
        <button
          type="button"
          className="nav-item help-menu-button"
          aria-label="Help"
          aria-haspopup="menu"
          onClick={(event) => setAnchor(event.currentTarget)}
        >
          <span className="nav-item-icon">
            <HelpOutlineIcon />
          </span>
          {compact ? null : (
            <Typography variant="caption" className="nav-item-label">
              Help
            </Typography>
          )}
          {compact ? null : <ArrowDropDownIcon className="help-menu-arrow" />}
        </button>
      </Tooltip>
      <Menu className="help-menu" anchorEl={anchor} open={anchor !== null} onClose={() => setAnchor(null)}>
        {sections.map((section) => (
          <MenuItem
            key={section.id}
            onClick={() => {
              setAnchor(null);
              onChoose(section);
            }}
          >
            <ListItemIcon>{section.icon}</ListItemIcon>
            {section.title}
          </MenuItem>
        ))}
      </Menu>
    </>
  );
}
