import PersonAddIcon from '@mui/icons-material/PersonAdd';
import Alert from '@mui/material/Alert';
import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import DialogContentText from '@mui/material/DialogContentText';
import DialogTitle from '@mui/material/DialogTitle';
import Snackbar from '@mui/material/Snackbar';
import { useRef, useState } from 'react';
import { selectCurrentUser } from '../../foundation/store';
import { useAccountDispatch, useAccountSelector } from '../accountStore';
import { isOrgManager } from './isOrgManager';
import { MemberPopover } from './MemberPopover';
import { MembersTable } from './MembersTable';
import { addOrgMember, findUserByEmail, removeOrgMember, updateOrgMember } from './organizationApi';
import { selectOrganization, selectOrganizationLoading } from './organizationSlice';
import { MemberStatus, OrgRole, type OrgMember } from './orgTypes';
import { useMembersLoad, useMembersReload } from './useMembersLoad';

interface EditedMember {
  id: string;
  email: string;
  roles: string[];
}

interface Notice {
  key: number;
  message: string;
  severity: 'success' | 'error';
}

const DEFAULT_ROLES: string[] = [OrgRole.MEMBER];

/** The organisation's card and members, which its owner and admins add, change and remove. */
export function OrgMembersPage() {
  const dispatch = useAccountDispatch();
  const currentUser = useAccountSelector(selectCurrentUser);
  const org = useAccountSelector(selectOrganization);
  const isLoading = useAccountSelector(selectOrganizationLoading);
  const reloadMembers = useMembersReload();
  useMembersLoad();

  const addButton = useRef<HTMLButtonElement>(null);
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  const [email, setEmail] = useState('');
  const [roles, setRoles] = useState<string[]>(DEFAULT_ROLES);
  const [isSubmitting, setSubmitting] = useState(false);
  const [formError, setFormError] = useState('');
  const [edited, setEdited] = useState<EditedMember | null>(null);
  const [removing, setRemoving] = useState<OrgMember | null>(null);
  const [isRemoving, setIsRemoving] = useState(false);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [noticeOpen, setNoticeOpen] = useState(false);

  const canManage = isOrgManager(org, currentUser?.id);
  const members = org?.members ?? [];
  const owner = org?.owner;

  const notify = (message: string, severity: Notice['severity']) => {
    // A fresh key for each notice restarts its 4000 ms.
    setNotice((previous) => ({ key: (previous?.key ?? 0) + 1, message, severity }));
    setNoticeOpen(true);
  };

  const resetForm = () => {
    setEmail('');
    setRoles(DEFAULT_ROLES);
    setFormError('');
    setEdited(null);
  };

  const closePopover = () => {
    resetForm();
    setSubmitting(false);
    setAnchor(null);
  };

  const reloadAfterChange = async () => {
    if (!(await reloadMembers())) notify('Failed to load members', 'error');
  };

  const openForAdding = () => {
    resetForm();
    setAnchor(addButton.current);
  };

  const openForEditing = (member: OrgMember) => {
    const memberRoles = member.orgRoles ?? [];
    setEdited({ id: member.id, email: member.user?.email ?? '', roles: memberRoles });
    setEmail(member.user?.email ?? '');
    setRoles(memberRoles);
    setFormError('');
    setAnchor(addButton.current);
  };

  const submit = async () => {
    if (!org?.id) return setFormError('No organization found.');
    const address = email.trim();
    if (!edited && address === '') return setFormError('Please enter a valid email.');
    if (roles.length === 0) return setFormError('Please select at least one role.');
    setSubmitting(true);
    try {
      if (edited) {
        await dispatch(updateOrgMember({ memberId: edited.id, orgRoles: roles, status: MemberStatus.ACTIVE })).unwrap();
        notify('Member updated successfully', 'success');
      } else {
        const user = await findUserByEmail(address);
        const invitedBy = currentUser?.name || currentUser?.email || '';
        await dispatch(addOrgMember({ userId: user.id, orgRoles: roles, invitedBy })).unwrap();
        notify('Member added successfully', 'success');
      }
      resetForm();
      setAnchor(null);
      void reloadAfterChange();
    } catch {
      setFormError(edited ? 'Failed to update member. Please try again.' : 'Failed to add member. Please check the email.');
    } finally {
      setSubmitting(false);
    }
  };

  const askToRemove = (member: OrgMember) => {
    if (org?.id) setRemoving(member);
  };

  const remove = async () => {
    if (!removing) return;
    setIsRemoving(true);
    try {
      await dispatch(removeOrgMember({ memberId: removing.id })).unwrap();
      notify('Member removed successfully', 'success');
      resetForm();
      void reloadAfterChange();
    } catch {
      notify('Failed to remove member', 'error');
    } finally {
      setIsRemoving(false);
      setRemoving(null);
    }
  };

  return (
    <div className="org-members-page">
      <div className="org-members-page-header">
        <h1>Members</h1>
        {canManage && (
          <Button
            id="add-member-button"
            ref={addButton}
            variant="contained"
            startIcon={<PersonAddIcon />}
            onClick={openForAdding}
            disabled={isLoading || isSubmitting}
          >
            Add Member
          </Button>
        )}
      </div>

      {org && (
        <section className="org-members-page-card" aria-label="Organization">
          <h2>{org.orgName}</h2>
          <p>{`Owner: ${owner?.name || owner?.email || 'Unknown'}`}</p>
          <p>{`Total Members: ${members.length}`}</p>
        </section>
      )}

      <MembersTable
        members={members}
        isLoading={isLoading}
        canManage={canManage}
        ownerId={owner?.id}
        onEdit={openForEditing}
        onRemove={askToRemove}
      />

      {canManage && (
        <MemberPopover
          anchor={anchor}
          orgName={org?.orgName ?? ''}
          isEditing={edited !== null}
          email={email}
          onEmailChange={setEmail}
          roles={roles}
          onRolesChange={setRoles}
          error={formError}
          isSubmitting={isSubmitting}
          onSubmit={() => void submit()}
          onClose={closePopover}
        />
      )}

      <Dialog open={removing !== null} onClose={() => setRemoving(null)} aria-labelledby="remove-member-title">
        <DialogTitle id="remove-member-title">Remove Member</DialogTitle>
        <DialogContent>
          <DialogContentText>Are you sure you want to remove this member?</DialogContentText>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setRemoving(null)}>Cancel</Button>
          <Button color="error" variant="contained" autoFocus disabled={isRemoving} onClick={() => void remove()}>
            Remove
          </Button>
        </DialogActions>
      </Dialog>

      <Snackbar
        className="org-members-page-notice"
        key={notice?.key}
        open={noticeOpen}
        autoHideDuration={4000}
        onClose={(_, reason) => {
          if (reason !== 'clickaway') setNoticeOpen(false);
        }}
        anchorOrigin={{ vertical: 'top', horizontal: 'right' }}
      >
        <Alert variant="filled" severity={notice?.severity ?? 'success'} onClose={() => setNoticeOpen(false)}>
          {notice?.message}
        </Alert>
      </Snackbar>
    </div>
  );
}
