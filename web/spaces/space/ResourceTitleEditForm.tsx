import IconButton from '@mui/material/IconButton';
import CheckIcon from '@mui/icons-material/Check';
import CloseIcon from '@mui/icons-material/Close';
import type { MapHeaderProps } from './MapHeader';

/** The open resource's title as an input: Enter saves, Escape cancels. */
export function ResourceTitleEditForm({
  resourceTitleEditValue = '',
  onResourceTitleEditChange,
  onSaveResourceTitle,
  onCancelResourceTitle,
}: MapHeaderProps) {
  return (
    <form
      className="map-header-title-form"
      onSubmit={(event) => {
        event.preventDefault();
        onSaveResourceTitle?.();
      }}
    >
      <input
        className="inline-input map-header-title-input"
        aria-label="Edit resource title"
        autoFocus
        value={resourceTitleEditValue}
        onChange={(event) => onResourceTitleEditChange?.(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Escape') onCancelResourceTitle?.();
        }}
      />
      <IconButton type="submit" size="small" aria-label="Save title">
        <CheckIcon fontSize="inherit" />
      </IconButton>
      <IconButton size="small" aria-label="Cancel" onClick={onCancelResourceTitle}>
        <CloseIcon fontSize="inherit" />
      </IconButton>
    </form>
  );
}
