import SettingsIcon from '@mui/icons-material/Settings';
import IconButton from '@mui/material/IconButton';
import Tooltip from '@mui/material/Tooltip';
import { useState } from 'react';

/** The owner's gear: opens the space's settings, and each press flips its highlighted look. */
export function SpaceSettingsButton({ onSpaceSettings }: { onSpaceSettings: () => void }) {
  const [active, setActive] = useState(false);
  return (
    <Tooltip title="Space settings">
      <IconButton
        className={`resource-gallery-settings${active ? ' settings-active' : ''}`}
        aria-label="Space settings"
        onClick={() => {
          setActive((on) => !on);
          onSpaceSettings();
        }}
      >
        <SettingsIcon fontSize="small" />
      </IconButton>
    </Tooltip>
  );
}
