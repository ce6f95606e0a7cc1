import { useState } from 'react';

interface PlaylistNameEditorProps {
  initialName: string;
  submitLabel: string;
  /** Resolves true when the editor may close. */
  onSubmit: (name: string) => Promise<boolean>;
  onCancel: () => void;
}

/** An inline playlist name input: Enter submits, Escape cancels; "…" while the call runs. */
export function PlaylistNameEditor({ initialName, submitLabel, onSubmit, onCancel }: PlaylistNameEditorProps) {
  const [name, setName] = useState(initialName);
  const [busy, setBusy] = useState(false);
  const blank = name.trim() === '';

  const submit = async () => {
    if (blank || busy) return;
    setBusy(true);
    const done = await onSubmit(name.trim());
    setBusy(false);
    if (done) onCancel();
  };

  return (
    <form
      className="resource-filter-sidebar-editor"
      onSubmit={(event) => {
        event.preventDefault();
        void submit();
      }}
    >
      <input
        className="inline-input resource-filter-sidebar-editor-input"
        placeholder="Playlist name"
        aria-label="Playlist name"
        autoFocus
        value={name}
        onChange={(event) => setName(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Escape') onCancel();
        }}
      />
      <div className="resource-filter-sidebar-editor-actions">
        <button type="button" onClick={onCancel}>
          Cancel
        </button>
        <button type="submit" disabled={blank || busy}>
          {busy ? '…' : submitLabel}
        </button>
      </div>
    </form>
  );
}
