import PersonIcon from '@mui/icons-material/Person';
import CircularProgress from '@mui/material/CircularProgress';
import { linkAgentAvatar, type Space } from '../../foundation/records';
import { OrganizerCommand } from './commands';
import { InlineTextInput } from './InlineTextInput';
import { MergeSpaceList } from './MergeSpaceList';
import { texts } from './texts';
import type { OrganizerMessage } from './types';

/** What a message's controls do and may do, from the conversation around it. */
export interface MessageActions {
  /** Links are being validated: the processing indicator shows and the save button waits. */
  processing: boolean;
  /** Sending is refused now (processing, a reply awaited, or saving). */
  busy: boolean;
  /** The save button's label, or null while no save is offered. */
  saveLabel: string | null;
  onSave: () => void;
  onPickSpace: (space: Space) => void;
  onSend: (command: string) => void;
  /** The spaces picked for a merge, which every merge list shows as picked. */
  mergeSelection: Space[];
  onToggleMerge: (space: Space) => void;
  /** Puts a text into the message input without sending it. */
  onFillDraft: (text: string) => void;
}

function inlineCommand(command: string | undefined, text: string): string {
  return command && text ? `${command} ${text}` : text;
}

/** One message of the conversation, with whatever it carries under its text. */
export function OrganizerMessageRow({ message, actions }: { message: OrganizerMessage; actions: MessageActions }) {
  const classes = ['message', message.type, message.isStreaming ? 'streaming' : ''].filter(Boolean).join(' ');
  const waitingForText = message.type === 'ai' && message.content === '';
  return (
    <div className={classes}>
      {message.type === 'user' ? (
        <PersonIcon className="message-avatar message-avatar--user" aria-hidden />
      ) : (
        <img className="message-avatar" src={linkAgentAvatar} alt="" />
      )}
      <div className="message-body">
        {waitingForText ? <span className="message-typing-dot" aria-label="Pebbleton is typing" /> : <p className="message-text">{message.content}</p>}
        {message.processingLinks && actions.processing && (
          <div className="message-processing" role="status">
            <CircularProgress size={16} />
            <span>{texts.analyzingLinks}</span>
          </div>
        )}
        {message.validatedLinks && message.validatedLinks.length > 0 && (
          <div className="message-links">
            {message.validatedLinks.map((link, i) => (
              <div key={`${i}-${link.url}`} className="message-link">
                <span aria-hidden>✅</span>
                <span className="message-link-title">{link.title}</span>
                <span className="message-link-url">{link.url}</span>
              </div>
            ))}
            {actions.saveLabel !== null && (
              <button type="button" className="message-save-button" disabled={actions.processing} onClick={actions.onSave}>
                {actions.saveLabel}
              </button>
            )}
          </div>
        )}
        {message.suggestedSpaces && message.suggestedSpaces.length > 0 && (
          <div className="message-suggestions">
            <p className="message-suggestions-heading">🕒 {texts.pickHeading}</p>
            {message.suggestedSpaces.map((space) => (
              <button key={space.id} type="button" className="suggested-space" onClick={() => actions.onPickSpace(space)}>
                <span className="suggested-space-title">{space.title}</span>
                <span aria-hidden>→</span>
              </button>
            ))}
            {message.showButton && message.buttonText && (
              <button
                type="button"
                className="message-command-button"
                onClick={() => message.buttonCommand && actions.onSend(message.buttonCommand)}
              >
                {message.buttonText}
              </button>
            )}
          </div>
        )}
        {message.availableSpaces && (
          <MergeSpaceList
            spaces={message.availableSpaces}
            selection={actions.mergeSelection}
            onToggle={actions.onToggleMerge}
            onConfirm={() => actions.onFillDraft(OrganizerCommand.CONFIRM_MERGE)}
          />
        )}
        {message.showTextInput && (
          <InlineTextInput
            label={message.textInputLabel ?? ''}
            placeholder={message.textInputPlaceholder ?? ''}
            disabled={actions.busy}
            onSubmit={(text) => actions.onSend(inlineCommand(message.textInputCommand, text.trim()))}
          />
        )}
      </div>
    </div>
  );
}
