import { groupReactions } from './reactionGroups';
import type { CommentReaction } from './threadRecords';

export interface ReactionGroupsProps {
  reactions: readonly CommentReaction[] | undefined;
  userId: string | undefined;
  /** A reaction call for the comment is running. */
  busy: boolean;
  /** What a running call does to the groups: they can't be pressed, or they only look dimmed with a waiting pointer. */
  whileBusy: 'disabled' | 'dimmed';
  onToggle: (emoji: string) => void;
}

/** A comment's reactions, one button per emoji with its count; the user's own groups are marked. */
export function ReactionGroups({ reactions, userId, busy, whileBusy, onToggle }: ReactionGroupsProps) {
  const groups = groupReactions(reactions, userId);
  if (groups.length === 0) return null;
  const classes = ['reaction-groups'];
  if (busy) classes.push(`reaction-groups--${whileBusy}`);
  return (
    <div className={classes.join(' ')} aria-busy={busy}>
      {groups.map((group) => (
        <button
          key={group.emoji}
          type="button"
          className={group.ownReactionId ? 'reaction-group reaction-group--own' : 'reaction-group'}
          aria-pressed={group.ownReactionId !== undefined}
          aria-label={`${group.emoji} ${group.count}`}
          disabled={busy && whileBusy === 'disabled'}
          onClick={() => onToggle(group.emoji)}
        >
          <span className="reaction-group-emoji">{group.emoji}</span>
          <span className="reaction-group-count">{group.count}</span>
        </button>
      ))}
    </div>
  );
}
