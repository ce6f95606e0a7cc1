import Button from '@mui/material/Button';
import type { ResourceRename } from './useResourceRename';

/** A focused title input with "Save" and "Cancel"; clicks in it stay inside, away from the card or row. */
export function ResourceTitleEditor({ rename }: { rename: ResourceRename }) {
  return (
    <form
      className="resource-title-editor"
      onClick={(event) => event.stopPropagation()}
      onSubmit={(event) => {
        event.preventDefault();
        void rename.save();
      }}
    >
      <input
        className="inline-input resource-title-editor-input"
        aria-label="Resource title"
        autoFocus
        value={rename.draft ?? ''}
        onChange={(event) => rename.change(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Escape') rename.cancel();
        }}
      />
      <Button type="submit" size="small" variant="contained" disabled={rename.saving}>
        Save
      </Button>
      <Button size="small" onClick={rename.cancel}>
        Cancel
      </Button>
    </form>
  );
}
