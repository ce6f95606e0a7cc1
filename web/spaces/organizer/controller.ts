import { getAllSearchableSpaces } from '../../foundation/api';
import type { Space } from '../../foundation/records';
import { clearAllAnalyses, clearMemory, selectCurrentSpace, selectCurrentUser, selectSearchableSpaces } from '../../foundation/store';
import { streamChat } from './chatApi';
import { OrganizerCommand } from './commands';
import type { OrganizerEffects } from './effects';
import { extractNewSpaceName, extractRenameTarget, extractSearchTerm, findPlaylistMarker } from './extractors';
import type { OrganizerConversation, OrganizerFlows, OrganizerOptions } from './flows';
import { detectIntent } from './intent';
import { findSimilarSpaces } from './similarity';
import { linksOfSpace, unsavedLinks } from './spaceLinks';
import { texts } from './texts';
import {
  OrganizerState,
  type Conversation,
  type MessageExtras,
  type OrganizerMessage,
  type OrganizerMessageType,
} from './types';

/** States whose messages are taken as they are, without looking for a command. */
const DETECTION_SKIPPING_STATES: ReadonlySet<OrganizerState> = new Set([
  OrganizerState.WAITING_LINKS,
  OrganizerState.ADDING_TO_EXISTING,
  OrganizerState.WAITING_TITLE,
  OrganizerState.CONFIRMING_MERGE,
]);

const LINK_STATES: ReadonlySet<OrganizerState> = new Set([
  OrganizerState.WAITING_LINKS,
  OrganizerState.READY_TO_SAVE,
  OrganizerState.ADDING_TO_EXISTING,
]);

/** While a save or a merge runs, clicks in older messages must not start another. */
const SAVING_STATES: ReadonlySet<OrganizerState> = new Set([OrganizerState.SAVING, OrganizerState.MERGING_SPACES]);

const RESET_WORDS: ReadonlySet<string> = new Set(['reset', '/reset']);

export function initialConversation(): Conversation {
  return {
    messages: [],
    draft: '',
    state: OrganizerState.GREETING,
    spaceName: '',
    collectedLinks: [],
    processing: false,
    targetSpace: null,
    mergeSelection: [],
    opened: false,
    streaming: false,
    streamText: '',
    autoSaving: false,
  };
}

/**
 * Pebbleton's conversation as a state machine. It holds the conversation's
 * variables, publishes each new snapshot to its subscribers (the view), and
 * reaches the store, the service, the router and the clock only through its
 * effects. Link filing and merging plug in as flows.
 */
export class OrganizerController implements OrganizerConversation {
  private current: Conversation = initialConversation();
  private readonly listeners = new Set<() => void>();
  private searchableSpacesArrived = false;
  private searchableSpacesUserId: string | null = null;
  readonly options: OrganizerOptions;
  readonly effects: OrganizerEffects;
  private readonly flows: Partial<OrganizerFlows>;

  constructor(options: OrganizerOptions, effects: OrganizerEffects, flows: Partial<OrganizerFlows> = {}) {
    this.options = options;
    this.effects = effects;
    this.flows = flows;
  }

  get conversation(): Conversation {
    return this.current;
  }

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  readonly getSnapshot = (): Conversation => this.current;

  update(patch: Partial<Conversation>): void {
    this.current = { ...this.current, ...patch };
    for (const listener of this.listeners) listener();
  }

  say(content: string, extras?: MessageExtras): OrganizerMessage {
    return this.append('bot', content, extras);
  }

  preselectedSpace(): Space | null {
    const { currentSpaceId } = this.options;
    const space = selectCurrentSpace(this.effects.store.getState());
    return currentSpaceId !== undefined && space?.id === currentSpaceId ? space : null;
  }

  /** Follows the store (the signed-in user, the current space); returns the function that stops it. */
  start(): () => void {
    const stop = this.effects.store.subscribe(() => this.storeChanged());
    this.storeChanged();
    return stop;
  }

  setDraft(draft: string): void {
    this.update({ draft });
  }

  /** Sends the draft, or a command given by a button; resolves once the message has been dealt with. */
  async send(command?: string): Promise<void> {
    const { draft, processing, streaming } = this.current;
    if ((!command && draft.trim() === '') || processing || streaming) return;
    const text = (command || draft).trim();
    if (!command) this.update({ draft: '' });
    this.append('user', text);
    if (RESET_WORDS.has(text.toLowerCase())) {
      this.reset();
      return;
    }
    const state = this.current.state;
    let detected: OrganizerCommand | null = null;
    if (!DETECTION_SKIPPING_STATES.has(state)) {
      detected = await detectIntent(text, this.effects.store.dispatch);
      switch (detected) {
        case null:
          this.update({ state: OrganizerState.CHATTING });
          await this.runFreeChatTurn(text);
          return;
        case OrganizerCommand.CREATE_NEW_SPACE:
          this.createNewSpace(text);
          return;
        case OrganizerCommand.MERGE_SPACES:
          await this.flows.startMergeSelection?.(this);
          return;
        case OrganizerCommand.SEARCH_SPACE:
          this.searchCommand(text);
          return;
        case OrganizerCommand.RENAME_SPACE:
          this.renameSpace(text);
          return;
        default:
          if (detected !== OrganizerCommand.CONFIRM_MERGE || state !== OrganizerState.SELECTING_SPACES_TO_MERGE) {
            this.say(texts.unknownCommand);
          }
      }
    }
    await this.handleInState(state, text, detected);
  }

  /** A click on a suggested space, in the newest message or an older one. */
  async selectSuggestedSpace(space: Space): Promise<void> {
    if (SAVING_STATES.has(this.current.state)) return;
    this.update({ targetSpace: space, state: OrganizerState.ADDING_TO_EXISTING });
    const loading = this.effects.getSpace(space.id).then(
      (loaded) => this.takeTarget(space, { targetSpace: loaded, collectedLinks: linksOfSpace(loaded) }),
      () => this.takeTarget(space, { collectedLinks: linksOfSpace(space) }),
    );
    this.say(texts.suggestionPicked(space.title));
    await loading;
  }

  /** The save button under listed links: it sends the links not yet saved. */
  async saveCollectedLinks(): Promise<void> {
    await this.flows.saveLinks?.(this, unsavedLinks(this.current.collectedLinks));
  }

  /** A click on a row of a merge list, in the newest message or an older one. */
  toggleMergeSelection(space: Space): void {
    if (SAVING_STATES.has(this.current.state)) return;
    this.flows.toggleMergeSelection?.(this, space);
  }

  private append(type: OrganizerMessageType, content: string, extras?: MessageExtras): OrganizerMessage {
    const message = this.message(type, content, extras);
    this.update({ messages: [...this.current.messages, message] });
    return message;
  }

  private message(type: OrganizerMessageType, content: string, extras?: MessageExtras): OrganizerMessage {
    return { ...extras, id: this.effects.makeId(), type, content, timestamp: this.effects.now() };
  }

  private greetingMessage(): OrganizerMessage {
    return this.message('bot', this.options.isCreateSpaceMode ? texts.greetingCreate : texts.greetingPick, {
      showTextInput: true,
      textInputLabel: texts.greetingInputLabel,
      textInputPlaceholder: texts.greetingInputPlaceholder,
      textInputCommand: OrganizerCommand.SEARCH_SPACE,
    });
  }

  private storeChanged(): void {
    const userId = selectCurrentUser(this.effects.store.getState())?.id ?? null;
    if (userId && userId !== this.searchableSpacesUserId) {
      this.searchableSpacesUserId = userId;
      // Settling, either way, is what lets the conversation open: a user
      // without spaces, or a failed list, still gets the greeting.
      void this.effects.store.dispatch(getAllSearchableSpaces({ userId, viewMode: 'search' })).then(() => {
        this.searchableSpacesArrived = true;
        this.open();
      });
    }
    this.open();
  }

  /** Shows the opening message, once: as soon as the searchable spaces have arrived, or the space opened for is loaded. */
  private open(): void {
    if (this.current.opened) return;
    const preselected = this.preselectedSpace();
    if (!preselected && !this.searchableSpacesArrived) return;
    this.effects.setTimeout(() => {
      this.effects.store.dispatch(clearAllAnalyses());
      this.effects.store.dispatch(clearMemory());
    }, 0);
    if (!preselected) {
      this.update({ messages: [this.greetingMessage()], state: OrganizerState.CHATTING, opened: true });
      return;
    }
    const title = preselected.title ?? '';
    const content = this.options.isAddPlaylistMode ? texts.pastePlaylist(title) : texts.pasteLinks(title);
    this.update({
      messages: [this.message('bot', content)],
      state: OrganizerState.WAITING_LINKS,
      spaceName: title,
      targetSpace: preselected,
      collectedLinks: linksOfSpace(preselected),
      opened: true,
    });
  }

  private reset(): void {
    this.update({
      state: OrganizerState.GREETING,
      draft: '',
      spaceName: '',
      collectedLinks: [],
      mergeSelection: [],
      targetSpace: null,
      autoSaving: false,
      messages: [this.greetingMessage()],
    });
  }

  private async handleInState(state: OrganizerState, text: string, command: OrganizerCommand | null): Promise<void> {
    if (state === OrganizerState.WAITING_TITLE || state === OrganizerState.SHOWING_SUGGESTIONS) {
      this.searchSimilarSpaces(text);
    } else if (LINK_STATES.has(state)) {
      await this.flows.handleLinks?.(this, text);
    } else if (state === OrganizerState.SELECTING_SPACES_TO_MERGE) {
      await this.flows.handleMergeSelection?.(this, text, command);
    } else if (state === OrganizerState.CONFIRMING_MERGE) {
      await this.flows.handleMergeConfirmation?.(this, text);
    }
  }

  private createNewSpace(text: string): void {
    const name = extractNewSpaceName(text) ?? this.current.spaceName;
    if (name) {
      this.say(texts.createNamed(name));
      this.update({ state: OrganizerState.WAITING_LINKS, spaceName: name });
    } else {
      this.say(texts.createAskName);
      this.update({ state: OrganizerState.WAITING_TITLE });
    }
  }

  private searchCommand(text: string): void {
    const term = extractSearchTerm(text);
    if (term) {
      this.say(texts.searchFor(term));
      this.searchSimilarSpaces(term);
    } else {
      this.say(texts.searchAskTerm);
      this.update({ state: OrganizerState.WAITING_TITLE });
    }
  }

  private renameSpace(text: string): void {
    const newName = extractRenameTarget(text);
    const { spaceName, targetSpace } = this.current;
    const targetTitle = targetSpace ? (targetSpace.title ?? '') : null;
    if (newName) {
      this.say(texts.renameTo(newName, spaceName, targetTitle));
      this.startNewSpaceFlow(newName);
    } else {
      this.say(texts.renameAskName(spaceName, targetTitle));
      this.startNewSpaceFlow();
    }
  }

  /**
   * Leaves the target space for a new one; the links collected so far stay,
   * the target's own among them, and all of them are for the new space.
   */
  private startNewSpaceFlow(name?: string): void {
    const hadTarget = this.current.targetSpace !== null;
    const collectedLinks = hadTarget ? this.current.collectedLinks.map((link) => ({ ...link, unsaved: true })) : this.current.collectedLinks;
    this.update({ targetSpace: null, spaceName: name ?? '', state: OrganizerState.WAITING_TITLE, collectedLinks });
    if (name) {
      if (hadTarget) this.say(texts.newSpaceInsteadNamed(name));
      this.searchSimilarSpaces(name);
    } else {
      this.say(hadTarget ? texts.newSpaceInsteadAskName : texts.askSearchOrName);
    }
  }

  private searchSimilarSpaces(name: string): void {
    this.update({ spaceName: name });
    const state = this.effects.store.getState();
    const suggestions = selectCurrentUser(state) ? findSimilarSpaces(name, selectSearchableSpaces(state)) : [];
    if (suggestions.length === 0) {
      this.say(texts.nameIsNew(name));
      this.update({ state: OrganizerState.WAITING_LINKS });
      return;
    }
    this.update({ state: OrganizerState.SHOWING_SUGGESTIONS });
    this.say(texts.suggestionsFound(suggestions.length, name), {
      suggestedSpaces: suggestions,
      showButton: true,
      buttonText: texts.createInsteadButton(name),
      buttonCommand: OrganizerCommand.CREATE_NEW_SPACE,
    });
  }

  /** Applies a picked space's load, unless another space has been picked since. */
  private takeTarget(picked: Space, patch: Partial<Conversation>): void {
    if (this.current.targetSpace?.id !== picked.id) return;
    this.update(patch);
  }

  private async runFreeChatTurn(text: string): Promise<void> {
    this.update({ streamText: '' });
    const reply = this.append('ai', '', { isStreaming: true });
    this.update({ streaming: true });
    let received = '';
    const onChunk = (token: string) => {
      received += token;
      this.update({
        streamText: received,
        messages: this.current.messages.map((m) => (m.id === reply.id ? { ...m, content: received } : m)),
      });
    };
    try {
      await this.effects.store.dispatch(streamChat({ messages: [{ role: 'user', content: text }], onChunk })).unwrap();
    } catch {
      this.say(texts.chatFailed);
      this.update({ streaming: false });
      return;
    }
    this.update({ streaming: false });
    const address = findPlaylistMarker(received);
    if (address) await this.flows.processLinks?.(this, [address]);
  }
}
