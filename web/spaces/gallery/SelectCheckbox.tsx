import CheckBoxIcon from '@mui/icons-material/CheckBox';
import CheckBoxOutlineBlankIcon from '@mui/icons-material/CheckBoxOutlineBlank';

interface SelectCheckboxProps {
  selected: boolean;
  onToggle: () => void;
  className: string;
}

/** The select-mode box of a card or row: a button toggled by a click, Enter or Space. */
export function SelectCheckbox({ selected, onToggle, className }: SelectCheckboxProps) {
  return (
    <span
      role="button"
      tabIndex={0}
      aria-label={selected ? 'Deselect' : 'Select'}
      aria-pressed={selected}
      className={`${className}${selected ? ` ${className}--selected` : ''}`}
      onClick={(event) => {
        event.stopPropagation();
        onToggle();
      }}
      onKeyDown={(event) => {
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        event.stopPropagation();
        onToggle();
      }}
    >
      {selected ? <CheckBoxIcon fontSize="inherit" /> : <CheckBoxOutlineBlankIcon fontSize="inherit" />}
    </span>
  );
}
