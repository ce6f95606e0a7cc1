import type { CommentReaction } from './threadRecords';

export interface ReactionGroup {
  emoji: string;
  count: number;
  /** The signed-in user's reaction in this group, if any. */
  ownReactionId?: string;
}

/** A comment's reactions by emoji, in the order each emoji first occurs, with counts and the user's own one. */
export function groupReactions(reactions: readonly CommentReaction[] | undefined, userId: string | undefined): ReactionGroup[] {
  const groups = new Map<string, ReactionGroup>();
  for (const reaction of reactions ?? []) {
    const group = groups.get(reaction.emoji) ?? { emoji: reaction.emoji, count: 0 };
    group.count += 1;
    if (userId !== undefined && reaction.userId === userId) group.ownReactionId ??= reaction.id;
    groups.set(reaction.emoji, group);
  }
  return [...groups.values()];
}
