import ViewSidebarOutlinedIcon from '@mui/icons-material/ViewSidebarOutlined';

export interface NotesTabButtonProps {
  /** The notes pane is open: the button closes it. */
  isActive: boolean;
  onClick: () => void;
  className?: string;
}

/** "Notes" with a panel icon: opens the notes pane, or, in its active form, closes it. */
export function NotesTabButton({ isActive, onClick, className }: NotesTabButtonProps) {
  const classes = ['notes-tab-button'];
  if (isActive) classes.push('notes-tab-button--active');
  if (className) classes.push(className);
  return (
    <button
      type="button"
      className={classes.join(' ')}
      title={isActive ? 'Close comments panel' : 'Open comments panel'}
      aria-label={isActive ? 'Close comments' : 'Comments'}
      aria-pressed={isActive}
      onClick={onClick}
    >
      <ViewSidebarOutlinedIcon className="notes-tab-button-icon" fontSize="small" />
      <span className="notes-tab-button-label">Notes</span>
    </button>
  );
}
