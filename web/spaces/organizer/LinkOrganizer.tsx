import CloseIcon from '@mui/icons-material/Close';
import IconButton from '@mui/material/IconButton';
import { useEffect, useRef, useState, useSyncExternalStore } from 'react';
import { useNavigate } from 'react-router';
import { linkAgentAvatar } from '../../foundation/records';
import { useAppDispatch, useAppStore } from '../../foundation/store';
import { OrganizerController } from './controller';
import { OrganizerExits, pageEffects } from './effects';
import { organizerFlows } from './organizerFlows';
import { OrganizerInput } from './OrganizerInput';
import { OrganizerMessageRow, type MessageActions } from './OrganizerMessageRow';
import { unsavedLinks } from './spaceLinks';
import { texts } from './texts';
import { OrganizerState, type Conversation } from './types';

export interface LinkOrganizerProps {
  /** Called by the close button and once links were added to an existing space; without it, close goes to "/". */
  onClose?: () => void;
  isCreateSpaceMode?: boolean;
  isAddPlaylistMode?: boolean;
  /** The space the organizer is opened for; it becomes the target while it is the store's current space. */
  currentSpaceId?: string;
}

const SAVE_STATES: ReadonlySet<OrganizerState> = new Set([
  OrganizerState.READY_TO_CREATE,
  OrganizerState.READY_TO_SAVE,
  OrganizerState.ADDING_TO_EXISTING,
]);

function placeholderFor(state: OrganizerState): string {
  switch (state) {
    case OrganizerState.WAITING_TITLE:
      return texts.placeholders.waitingTitle;
    case OrganizerState.WAITING_LINKS:
    case OrganizerState.READY_TO_SAVE:
      return texts.placeholders.waitingLinks;
    case OrganizerState.CHATTING:
      return texts.placeholders.chatting;
    default:
      return texts.placeholders.other;
  }
}

/** The save button's label, counting the links it would send; null while it is not offered. */
function saveLabel({ state, collectedLinks, autoSaving, targetSpace }: Conversation): string | null {
  const toSend = unsavedLinks(collectedLinks).length;
  if (!SAVE_STATES.has(state) || toSend === 0 || autoSaving) return null;
  return targetSpace ? `🔄 ${texts.updateSpace}` : `🚀 ${texts.createSpace(toSend)}`;
}

/** Pebbleton's chat, which files the user's links into a space. */
export function LinkOrganizer({ onClose, isCreateSpaceMode = false, isAddPlaylistMode = false, currentSpaceId }: LinkOrganizerProps) {
  const store = useAppStore();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const [exits] = useState(() => new OrganizerExits());
  useEffect(() => exits.update(navigate, onClose), [exits, navigate, onClose]);
  const [controller] = useState(
    () =>
      new OrganizerController(
        { isCreateSpaceMode, isAddPlaylistMode, currentSpaceId },
        pageEffects({ dispatch, getState: store.getState, subscribe: store.subscribe }, exits),
        organizerFlows,
      ),
  );
  useEffect(() => controller.start(), [controller]);
  const conversation = useSyncExternalStore(controller.subscribe, controller.getSnapshot);

  const listEnd = useRef<HTMLDivElement>(null);
  useEffect(() => {
    listEnd.current?.scrollIntoView?.({ behavior: 'smooth', block: 'end' });
  }, [conversation.messages]);

  const busy = conversation.processing || conversation.streaming || conversation.state === OrganizerState.SAVING;
  const actions: MessageActions = {
    processing: conversation.processing,
    busy,
    saveLabel: saveLabel(conversation),
    onSave: () => void controller.saveCollectedLinks(),
    onPickSpace: (space) => void controller.selectSuggestedSpace(space),
    onSend: (command) => void controller.send(command),
    mergeSelection: conversation.mergeSelection,
    onToggleMerge: (space) => controller.toggleMergeSelection(space),
    onFillDraft: (text) => controller.setDraft(text),
  };
  const lastMessage = conversation.messages.at(-1);

  return (
    <section className="chatbot-container" aria-label="Link organizer">
      <header className="chatbot-container-header">
        <img className="chatbot-container-avatar" src={linkAgentAvatar} alt="Pebbleton" />
        <h2 className="chatbot-container-title">{texts.header}</h2>
        <IconButton className="chatbot-container-close" aria-label="close" onClick={() => controller.effects.close()}>
          <CloseIcon />
        </IconButton>
      </header>
      <div className="chatbot-container-messages" role="log" aria-live="polite">
        {conversation.messages.map((message) => (
          <OrganizerMessageRow key={message.id} message={message} actions={actions} />
        ))}
        <div ref={listEnd} className="chatbot-container-end" />
      </div>
      {!lastMessage?.showTextInput && (
        <OrganizerInput
          draft={conversation.draft}
          placeholder={placeholderFor(conversation.state)}
          disabled={busy}
          onDraftChange={(draft) => controller.setDraft(draft)}
          onSend={() => void controller.send()}
          onCommand={(command) => void controller.send(command)}
        />
      )}
    </section>
  );
}
