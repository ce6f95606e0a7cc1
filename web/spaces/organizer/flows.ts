import type { Space } from '../../foundation/records';
import type { OrganizerCommand } from './commands';
import type { OrganizerEffects } from './effects';
import type { Conversation, MessageExtras, OrganizerLink, OrganizerMessage } from './types';

/** How the organizer was opened. */
export interface OrganizerOptions {
  isCreateSpaceMode: boolean;
  isAddPlaylistMode: boolean;
  /**
   * The space whose page the organizer was opened for: the create page's
   * `spaceId`, or the space page behind the add-links dialog. Only the store's
   * current space with this id is taken as the target.
   */
  currentSpaceId?: string;
}

/** What a flow sees of the conversation it runs in. */
export interface OrganizerConversation {
  readonly conversation: Conversation;
  readonly options: OrganizerOptions;
  readonly effects: OrganizerEffects;
  update(patch: Partial<Conversation>): void;
  /** Appends a message of Pebbleton's. */
  say(content: string, extras?: MessageExtras): OrganizerMessage;
  /** The existing space the organizer was opened for, while the store holds it. */
  preselectedSpace(): Space | null;
}

/**
 * The steps that file links and merge spaces. The conversation calls them
 * where its states hand over; a step that is not given does nothing.
 */
export interface OrganizerFlows {
  /** A message in `waiting_links`, `ready_to_save` or `adding_to_existing`. */
  handleLinks(conversation: OrganizerConversation, text: string): Promise<void>;
  /** Validates addresses and reports or saves them. */
  processLinks(conversation: OrganizerConversation, addresses: string[]): Promise<void>;
  /** The save button under listed links. */
  saveLinks(conversation: OrganizerConversation, links: OrganizerLink[]): Promise<void>;
  /** The command merge spaces. */
  startMergeSelection(conversation: OrganizerConversation): Promise<void>;
  /** A message in `selecting_spaces_to_merge`, with the command detected in it. */
  handleMergeSelection(conversation: OrganizerConversation, text: string, command: OrganizerCommand | null): Promise<void>;
  /** A message in `confirming_merge`. */
  handleMergeConfirmation(conversation: OrganizerConversation, text: string): Promise<void>;
  /** A click on a row of a merge list. */
  toggleMergeSelection(conversation: OrganizerConversation, space: Space): void;
}
