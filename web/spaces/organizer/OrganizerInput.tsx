import TextareaAutosize from '@mui/material/TextareaAutosize';
import Tooltip from '@mui/material/Tooltip';
import { useRef, type KeyboardEvent } from 'react';

const COMMANDS = [
  { command: '/new', hint: '[space name]', description: 'Create a new space for organizing links' },
  { command: '/search', hint: '[search terms]', description: 'Search through your existing spaces' },
  { command: '/reset', hint: '', description: 'Reset this dialog' },
] as const;

export interface OrganizerInputProps {
  draft: string;
  placeholder: string;
  disabled: boolean;
  onDraftChange: (draft: string) => void;
  onSend: () => void;
  /** Sends a command at once, without the draft. */
  onCommand: (command: string) => void;
}

/** The message input along the organizer's bottom edge, with its command buttons. */
export function OrganizerInput({ draft, placeholder, disabled, onDraftChange, onSend, onCommand }: OrganizerInputProps) {
  const field = useRef<HTMLTextAreaElement>(null);

  const startCommand = (command: string) => {
    const text = `${command} `;
    onDraftChange(text);
    // The draft reaches the field on the next render; put the caret after it then.
    requestAnimationFrame(() => {
      const element = field.current;
      if (!element) return;
      element.focus();
      element.setSelectionRange(text.length, text.length);
    });
  };

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === 'Enter' && !event.shiftKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      onSend();
    }
  };

  return (
    <div className="chat-input">
      <TextareaAutosize
        ref={field}
        className="chat-input-field"
        aria-label="Message"
        minRows={1}
        maxRows={6}
        value={draft}
        placeholder={placeholder}
        disabled={disabled}
        onChange={(event) => onDraftChange(event.target.value)}
        onKeyDown={onKeyDown}
      />
      <div className="chat-input-actions">
        {COMMANDS.map(({ command, hint, description }) => (
          <Tooltip key={command} title={<span className="chat-input-tooltip">{`${command} ${hint}\n${description}`}</span>}>
            <span>
              <button
                type="button"
                className="chat-input-command"
                disabled={disabled}
                onClick={() => (command === '/reset' ? onCommand(command) : startCommand(command))}
              >
                {command}
              </button>
            </span>
          </Tooltip>
        ))}
        <Tooltip title="Send message">
          <span>
            <button
              type="button"
              className="chat-input-send"
              aria-label="Send message"
              disabled={disabled || draft.trim() === ''}
              onClick={onSend}
            >
              ➤
            </button>
          </span>
        </Tooltip>
      </div>
    </div>
  );
}
