import Alert from '@mui/material/Alert';
import Button from '@mui/material/Button';
import Chip from '@mui/material/Chip';
import CircularProgress from '@mui/material/CircularProgress';
import FormControl from '@mui/material/FormControl';
import InputLabel from '@mui/material/InputLabel';
import MenuItem from '@mui/material/MenuItem';
import OutlinedInput from '@mui/material/OutlinedInput';
import Popover from '@mui/material/Popover';
import Select, { type SelectChangeEvent } from '@mui/material/Select';
import TextField from '@mui/material/TextField';
import { useRef, type FormEvent } from 'react';
import { OrgRole } from './orgTypes';

/** The roles a manager can give; "owner" is never offered. */
const ROLE_CHOICES = [
  { value: OrgRole.MEMBER, label: 'Member' },
  { value: OrgRole.ADMIN, label: 'Admin' },
  { value: OrgRole.VIEWER, label: 'Viewer' },
] as const;

const roleLabel = (role: string) => ROLE_CHOICES.find((choice) => choice.value === role)?.label ?? role;

export interface MemberPopoverProps {
  anchor: HTMLElement | null;
  /** Adding shows the organisation's name in the title. */
  orgName: string;
  isEditing: boolean;
  email: string;
  onEmailChange: (email: string) => void;
  roles: string[];
  onRolesChange: (roles: string[]) => void;
  error: string;
  isSubmitting: boolean;
  onSubmit: () => void;
  onClose: () => void;
}

/** Adds a member by e-mail address with chosen roles, or changes an existing member's roles. */
export function MemberPopover({
  anchor,
  orgName,
  isEditing,
  email,
  onEmailChange,
  roles,
  onRolesChange,
  error,
  isSubmitting,
  onSubmit,
  onClose,
}: MemberPopoverProps) {
  const paper = useRef<HTMLDivElement>(null);
  const submitButton = useRef<HTMLButtonElement>(null);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (isSubmitting) return;
    // The button disables itself while the call runs, and a disabled button
    // drops the focus to the page, out of reach of the popover's Escape and
    // Tab: the popover takes the focus first.
    if (document.activeElement === submitButton.current) paper.current?.focus();
    onSubmit();
  };
  const changeRoles = (event: SelectChangeEvent<string[]>) => {
    const { value } = event.target;
    onRolesChange(typeof value === 'string' ? value.split(',') : value);
  };
  let action = isEditing ? 'Update Member' : 'Add Member';
  if (isSubmitting) action = isEditing ? 'Updating...' : 'Adding...';

  return (
    <Popover
      open={anchor !== null}
      anchorEl={anchor}
      onClose={onClose}
      anchorOrigin={{ vertical: 'bottom', horizontal: 'right' }}
      transformOrigin={{ vertical: 'top', horizontal: 'right' }}
      slotProps={{ paper: { ref: paper, className: 'member-popover', role: 'dialog', 'aria-labelledby': 'member-popover-title' } }}
    >
      <form className="member-popover-form" onSubmit={submit} noValidate>
        <h3 id="member-popover-title" className="member-popover-title">
          {isEditing ? 'Edit Member' : `Add Member to ${orgName}`}
        </h3>
        <TextField
          label="Email"
          type="email"
          value={email}
          onChange={(event) => onEmailChange(event.target.value)}
          disabled={isEditing}
          autoFocus={!isEditing}
          fullWidth
          size="small"
        />
        <FormControl fullWidth size="small">
          <InputLabel id="member-popover-roles-label">Roles</InputLabel>
          <Select
            labelId="member-popover-roles-label"
            multiple
            value={roles}
            onChange={changeRoles}
            input={<OutlinedInput label="Roles" />}
            renderValue={(chosen) => (
              <span className="member-popover-chips">
                {chosen.map((role) => (
                  <Chip key={role} label={roleLabel(role)} size="small" />
                ))}
              </span>
            )}
          >
            {ROLE_CHOICES.map((choice) => (
              <MenuItem key={choice.value} value={choice.value}>
                {choice.label}
              </MenuItem>
            ))}
          </Select>
        </FormControl>
        {error && (
          <Alert severity="error" className="member-popover-error">
            {error}
          </Alert>
        )}
        <Button
          ref={submitButton}
          type="submit"
          variant="contained"
          fullWidth
          disabled={isSubmitting}
          startIcon={isSubmitting ? <CircularProgress size={16} color="inherit" /> : undefined}
        >
          {action}
        </Button>
      </form>
    </Popover>
  );
}
