import Typography from '@mui/material/Typography';
import type { ReactElement } from 'react';

export interface NavButtonProps {
  icon: ReactElement;
  label: string;
  active: boolean;
  onClick: () => void;
}

/** One segment of the header's navigation group. */
export function NavButton({ icon, label, active, onClick }: NavButtonProps) {
  return (
    <button
      type="button"
      className={active ? 'nav-item active' : 'nav-item'}
      aria-label={label}
      aria-current={active ? 'page' : undefined}
      onClick={onClick}
    >
      <span className="nav-item-icon">{icon}</span>
      <Typography variant="caption" className="nav-item-label">
        {label}
      </Typography>
    </button>
  );
}
