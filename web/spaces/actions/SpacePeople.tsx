import AddIcon from '@mui/icons-material/Add';
import Avatar from '@mui/material/Avatar';
import Tooltip from '@mui/material/Tooltip';
import { useUser } from '../../foundation/auth';
import { getInitial } from '../../foundation/links';
import type { Space } from '../../foundation/records';

export interface SpacePeopleProps {
  space: Space | null;
  isOwner: boolean;
  /** The owner outside the public page: may invite. */
  ownerControls: boolean;
  onOpenSharing: () => void;
}

/** Up to four avatars: the owner, the first person shared with, how many more, and "Invite User". */
export function SpacePeople({ space, isOwner, ownerControls, onOpenSharing }: SpacePeopleProps) {
  const { user: signedIn } = useUser();
  const owner = space?.user;
  const shared = space?.sharingSetting?.sharedUsers ?? [];
  const [first] = shared;
  const open = isOwner ? onOpenSharing : undefined;
  const clickable = isOwner ? ' map-action-bar-avatar--clickable' : '';
  return (
    <div className="map-action-bar-people">
      <Avatar
        className={`map-action-bar-avatar map-action-bar-avatar--owner${clickable}`}
        alt={owner?.name || 'User'}
        src={isOwner ? signedIn?.picture : undefined}
        onClick={open}
      >
        {getInitial(owner?.name)}
      </Avatar>
      {first && (
        <Tooltip title={first.inviteEmail}>
          <Avatar className={`map-action-bar-avatar${clickable}`} onClick={open}>
            {getInitial(first.inviteEmail)}
          </Avatar>
        </Tooltip>
      )}
      {shared.length > 1 && <Avatar className="map-action-bar-avatar map-action-bar-avatar--more">+{shared.length - 1}</Avatar>}
      {ownerControls && (
        <Tooltip title="Invite User">
          <Avatar
            className="map-action-bar-avatar map-action-bar-avatar--invite map-action-bar-avatar--clickable"
            aria-label="Invite User"
            role="button"
            onClick={onOpenSharing}
          >
            <AddIcon fontSize="small" />
          </Avatar>
        </Tooltip>
      )}
    </div>
  );
}
