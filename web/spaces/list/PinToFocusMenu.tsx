import ChevronRightIcon from '@mui/icons-material/ChevronRight';
import Divider from '@mui/material/Divider';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import { useState } from 'react';
import type { GoalMemory } from '../../foundation/ranking';

export interface PinToFocusMenuProps {
  anchor: HTMLElement | null;
  onClose: () => void;
  goals: readonly GoalMemory[];
  canUnpin: boolean;
  onPin: (goal: GoalMemory) => void;
  onUnpin: () => void;
}

/** "Pin to focus" opens the goal list; "Unpin from focus" takes the selection out of the focused goal. */
export function PinToFocusMenu({ anchor, onClose, goals, canUnpin, onPin, onUnpin }: PinToFocusMenuProps) {
  const [showGoals, setShowGoals] = useState(false);
  const close = () => {
    onClose();
    setShowGoals(false);
  };
  const then = (action: () => void) => () => {
    close();
    action();
  };

  return (
    <Menu
      className="spaces-pin-menu"
      anchorEl={anchor}
      open={anchor !== null}
      onClose={close}
      slotProps={{ paper: { className: 'spaces-pin-menu-paper' } }}
    >
      {showGoals
        ? [
            <MenuItem key="back" onClick={() => setShowGoals(false)}>
              ← Back
            </MenuItem>,
            <Divider key="divider" />,
            goals.length === 0 ? (
              <MenuItem key="none" disabled>
                No goals yet
              </MenuItem>
            ) : (
              goals.map((goal) => (
                <MenuItem key={goal.id} onClick={then(() => onPin(goal))}>
                  {goal.payload?.shortName || goal.id}
                </MenuItem>
              ))
            ),
          ]
        : [
            <MenuItem key="pin" onClick={() => setShowGoals(true)}>
              <span className="spaces-pin-menu-label">Pin to focus</span>
              <ChevronRightIcon fontSize="small" />
            </MenuItem>,
            <MenuItem key="unpin" disabled={!canUnpin} onClick={then(onUnpin)}>
              Unpin from focus
            </MenuItem>,
          ]}
    </Menu>
  );
}
