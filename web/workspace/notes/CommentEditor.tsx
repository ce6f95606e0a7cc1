export interface CommentEditorProps {
  value: string;
  onChange: (value: string) => void;
  onSave: () => void;
  onCancel: () => void;
  rows?: number;
  className: string;
}

/** A comment's text being edited in place, with "Save" and "Cancel"; Escape cancels too. */
export function CommentEditor({ value, onChange, onSave, onCancel, rows, className }: CommentEditorProps) {
  return (
    <div className={className}>
      <textarea
        aria-label="Edit comment"
        rows={rows}
        value={value}
        autoFocus
        onChange={(event) => onChange(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Escape') onCancel();
        }}
      />
      <div className={`${className}-buttons`}>
        <button type="button" onClick={onSave}>
          Save
        </button>
        <button type="button" onClick={onCancel}>
          Cancel
        </button>
      </div>
    </div>
  );
}
