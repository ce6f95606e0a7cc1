import AddIcon from '@mui/icons-material/Add';
import ArrowDropDownIcon from '@mui/icons-material/ArrowDropDown';
import DeleteOutlinedIcon from '@mui/icons-material/DeleteOutlined';
import Button from '@mui/material/Button';
import { useState } from 'react';
import type { GoalMemory } from '../../foundation/ranking';
import { PinToFocusMenu } from './PinToFocusMenu';
import { spacesNoun } from './spaceCounts';

export interface SelectionBarProps {
  count: number;
  goals: readonly GoalMemory[];
  canUnpin: boolean;
  onPin: (goal: GoalMemory) => void;
  onUnpin: () => void;
  deleting: boolean;
  onDelete: () => void;
  onCancel: () => void;
}

/** What select mode offers for the chosen spaces: pin or unpin them, delete them, or leave. */
export function SelectionBar({ count, goals, canUnpin, onPin, onUnpin, deleting, onDelete, onCancel }: SelectionBarProps) {
  const [pinAnchor, setPinAnchor] = useState<HTMLElement | null>(null);
  return (
    <div className="spaces-selection-bar" role="toolbar" aria-label="Selected spaces">
      <span className="spaces-selection-bar-count">
        <span className="spaces-selection-bar-dot" aria-hidden="true" />
        {spacesNoun(count)} selected
      </span>
      <Button
        size="small"
        variant="outlined"
        startIcon={<AddIcon />}
        endIcon={<ArrowDropDownIcon />}
        aria-haspopup="menu"
        onClick={(event) => setPinAnchor(event.currentTarget)}
      >
        Pin to focus
      </Button>
      <PinToFocusMenu
        anchor={pinAnchor}
        onClose={() => setPinAnchor(null)}
        goals={goals}
        canUnpin={canUnpin}
        onPin={onPin}
        onUnpin={onUnpin}
      />
      <Button
        size="small"
        variant="outlined"
        color="error"
        startIcon={<DeleteOutlinedIcon />}
        disabled={deleting || count === 0}
        onClick={onDelete}
      >
        Delete
      </Button>
      <Button size="small" onClick={onCancel}>
        Cancel
      </Button>
    </div>
  );
}
