import CloseIcon from '@mui/icons-material/Close';
import EditIcon from '@mui/icons-material/Edit';
import Avatar from '@mui/material/Avatar';
import Chip, { type ChipProps } from '@mui/material/Chip';
import CircularProgress from '@mui/material/CircularProgress';
import IconButton from '@mui/material/IconButton';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableContainer from '@mui/material/TableContainer';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import type { ReactNode } from 'react';
import { localeDate } from '../serviceDate';
import { OrgRole, type OrgMember } from './orgTypes';

const ROLE_COLOURS: Record<string, ChipProps['color']> = {
  [OrgRole.OWNER]: 'error',
  [OrgRole.ADMIN]: 'warning',
  [OrgRole.MEMBER]: 'primary',
};

const COLUMNS = ['Member', 'Email', 'Roles', 'Joined'];
// The loading and empty rows span the columns every reader sees.
const SPAN = 5;

export interface MembersTableProps {
  members: OrgMember[];
  isLoading: boolean;
  /** Managers see the "Actions" column. */
  canManage: boolean;
  /** The owner's user id: that row never has actions. */
  ownerId: string | undefined;
  onEdit: (member: OrgMember) => void;
  onRemove: (member: OrgMember) => void;
}

function MemberRow({ member, actions }: { member: OrgMember; actions: MembersTableProps | null }) {
  const name = member.user?.name;
  const label = name || 'Unknown';
  return (
    <TableRow className="members-table-row">
      <TableCell>
        <span className="members-table-member">
          <Avatar className="members-table-avatar">{name ? name.charAt(0).toUpperCase() : '?'}</Avatar>
          <span>{label}</span>
        </span>
      </TableCell>
      <TableCell>{member.user?.email || '—'}</TableCell>
      <TableCell>
        <span className="members-table-roles">
          {(member.orgRoles ?? []).map((role) => (
            <Chip key={role} label={role} size="small" color={ROLE_COLOURS[role] ?? 'default'} />
          ))}
        </span>
      </TableCell>
      <TableCell>{localeDate(member.createdAt)}</TableCell>
      {actions && (
        <TableCell>
          {member.userId !== actions.ownerId && (
            <span className="members-table-actions">
              <IconButton size="small" aria-label={`Edit ${label}`} onClick={() => actions.onEdit(member)}>
                <EditIcon fontSize="small" />
              </IconButton>
              <IconButton size="small" color="error" aria-label={`Remove ${label}`} onClick={() => actions.onRemove(member)}>
                <CloseIcon fontSize="small" />
              </IconButton>
            </span>
          )}
        </TableCell>
      )}
    </TableRow>
  );
}

function NoticeRow({ children }: { children: ReactNode }) {
  return (
    <TableRow>
      <TableCell colSpan={SPAN} align="center" className="members-table-notice">
        {children}
      </TableCell>
    </TableRow>
  );
}

/** The organisation's members with their roles and the day each joined. */
export function MembersTable(props: MembersTableProps) {
  const { members, isLoading, canManage } = props;
  let body: ReactNode;
  if (isLoading) {
    body = (
      <NoticeRow>
        <CircularProgress size={24} aria-label="Loading members" />
      </NoticeRow>
    );
  } else if (members.length === 0) {
    body = <NoticeRow>No members found.</NoticeRow>;
  } else {
    body = members.map((member) => <MemberRow key={member.id} member={member} actions={canManage ? props : null} />);
  }
  return (
    <TableContainer className="members-table">
      <Table size="small" aria-label="Members">
        <TableHead>
          <TableRow>
            {COLUMNS.map((column) => (
              <TableCell key={column}>{column}</TableCell>
            ))}
            {canManage && <TableCell>Actions</TableCell>}
          </TableRow>
        </TableHead>
        <TableBody>{body}</TableBody>
      </Table>
    </TableContainer>
  );
}
