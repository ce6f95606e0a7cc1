import type { Space } from '../../foundation/records';
import type { OrganizerCommand } from './commands';

/** Where the conversation stands. */
export const OrganizerState = {
  GREETING: 'greeting',
  CHATTING: 'chatting',
  WAITING_TITLE: 'waiting_title',
  SHOWING_SUGGESTIONS: 'showing_suggestions',
  WAITING_LINKS: 'waiting_links',
  PROCESSING_LINKS: 'processing_links',
  READY_TO_CREATE: 'ready_to_create',
  READY_TO_SAVE: 'ready_to_save',
  ADDING_TO_EXISTING: 'adding_to_existing',
  SELECTING_SPACES_TO_MERGE: 'selecting_spaces_to_merge',
  CONFIRMING_MERGE: 'confirming_merge',
  MERGING_SPACES: 'merging_spaces',
  SAVING: 'saving',
} as const;
export type OrganizerState = (typeof OrganizerState)[keyof typeof OrganizerState];

/** The outcome of checking one collected link. */
export interface LinkValidation {
  isValid: boolean;
  isChecking: boolean;
  isAccessible?: boolean;
  message?: string;
  isDuplicate?: boolean;
}

/** A link the organizer holds for saving. */
export interface OrganizerLink {
  url: string;
  title: string;
  status: LinkValidation;
  /** A `ResourceType` value. */
  contentType: string;
  /** The host without its first "www."; "unknown" when the address does not parse. */
  domain: string;
  playlistContext?: { playlistId: string; playlistUrl: string };
  /**
   * Not yet in the space the links go to: the user added it and no save has
   * taken it in. Saves send exactly these, so a failed save loses none and a
   * target's own links are never sent back to it.
   */
  unsaved?: boolean;
}

export type OrganizerMessageType = 'bot' | 'user' | 'ai';

/** One message of the conversation, with what is drawn under its text. */
export interface OrganizerMessage {
  id: string;
  type: OrganizerMessageType;
  content: string;
  timestamp: Date;
  isStreaming?: boolean;
  processingLinks?: boolean;
  validatedLinks?: OrganizerLink[];
  suggestedSpaces?: Space[];
  showButton?: boolean;
  buttonText?: string;
  buttonCommand?: OrganizerCommand;
  availableSpaces?: Space[];
  showTextInput?: boolean;
  textInputLabel?: string;
  textInputPlaceholder?: string;
  textInputCommand?: string;
}

/** What a message carries besides its text. */
export type MessageExtras = Omit<OrganizerMessage, 'id' | 'type' | 'content' | 'timestamp'>;

/** The conversation's variables; they live as long as the organizer is shown. */
export interface Conversation {
  messages: OrganizerMessage[];
  draft: string;
  state: OrganizerState;
  /** The name for a new space, or the name last searched. */
  spaceName: string;
  collectedLinks: OrganizerLink[];
  /** Links of a message are being validated. */
  processing: boolean;
  /** The existing space links go into. */
  targetSpace: Space | null;
  mergeSelection: Space[];
  /** The opening message has been shown. */
  opened: boolean;
  /** A free-chat reply is awaited. */
  streaming: boolean;
  streamText: string;
  /** A save has been scheduled. */
  autoSaving: boolean;
}
