import CheckIcon from '@mui/icons-material/Check';
import CloseIcon from '@mui/icons-material/Close';
import IconButton from '@mui/material/IconButton';
import TextField from '@mui/material/TextField';
import type { KeyboardEvent, MouseEvent } from 'react';

export interface CardTitleEditorProps {
  value: string;
  onChange: (value: string) => void;
  onSave: () => void;
  onCancel: () => void;
}

const keepFromCard = (event: MouseEvent) => event.stopPropagation();

/** The card's title field in edit mode; Enter or the check saves, the cross (or Escape) leaves without a call. */
export function CardTitleEditor({ value, onChange, onSave, onCancel }: CardTitleEditorProps) {
  const onKeyDown = (event: KeyboardEvent) => {
    event.stopPropagation();
    if (event.key === 'Enter') {
      event.preventDefault();
      onSave();
    } else if (event.key === 'Escape') {
      onCancel();
    }
  };
  return (
    <div className="compact-space-card-editor" onClick={keepFromCard}>
      <TextField
        className="compact-space-card-editor-field"
        size="small"
        fullWidth
        autoFocus
        value={value}
        onChange={(event) => onChange(event.target.value)}
        onKeyDown={onKeyDown}
        slotProps={{ htmlInput: { 'aria-label': 'Space title' } }}
      />
      <IconButton size="small" aria-label="Save title" onClick={onSave}>
        <CheckIcon fontSize="small" />
      </IconButton>
      <IconButton size="small" aria-label="Cancel editing" onClick={onCancel}>
        <CloseIcon fontSize="small" />
      </IconButton>
    </div>
  );
}
