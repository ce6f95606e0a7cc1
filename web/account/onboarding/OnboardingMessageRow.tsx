import GroupIcon from '@mui/icons-material/Group';
import PersonIcon from '@mui/icons-material/Person';
import SendIcon from '@mui/icons-material/Send';
import type { ReactNode } from 'react';
import { linkAgentAvatar } from '../../foundation/records';
import { MessageContent } from './MessageContent';
import type { OnboardingMessage, OnboardingOption } from './onboardingScript';

const OPTION_ICONS = { person: <PersonIcon fontSize="small" />, group: <GroupIcon fontSize="small" /> };

export interface OnboardingMessageRowProps {
  message: OnboardingMessage;
  onOption: (option: OnboardingOption, message: OnboardingMessage) => void;
  /** What the message shows under its bubble. */
  attachment?: ReactNode;
}

/** One row of the chat: the avatar, the bubble with its options, and what it shows below. */
export function OnboardingMessageRow({ message, onOption, attachment }: OnboardingMessageRowProps) {
  const fromBot = message.type === 'bot';
  return (
    <div className={`onboarding-message-row onboarding-message-row--${message.type}`}>
      <div className="onboarding-message-row-avatar">
        {fromBot ? <img src={linkAgentAvatar} alt="Pebbleton Bot" /> : <PersonIcon aria-label="You" />}
      </div>
      <div className="onboarding-message-row-body">
        <div className="onboarding-message-row-bubble">
          <MessageContent content={message.content} />
          {message.options?.length ? (
            <div className="onboarding-message-row-options">
              {message.options.map((option) => (
                <button
                  key={option.id}
                  type="button"
                  className={`onboarding-message-row-option${option.highlight ? ' onboarding-message-row-option--highlight' : ''}`}
                  onClick={() => onOption(option, message)}
                >
                  {OPTION_ICONS[option.icon]}
                  <span className="onboarding-message-row-option-text">
                    {option.text}
                    {option.subtitle ? <small className="onboarding-message-row-option-subtitle">{option.subtitle}</small> : null}
                  </span>
                  <SendIcon className="onboarding-message-row-option-send" fontSize="small" />
                </button>
              ))}
            </div>
          ) : null}
        </div>
        {attachment}
      </div>
    </div>
  );
}

/** The bot's row while it is typing. */
export function TypingRow() {
  return (
    <div className="onboarding-message-row onboarding-message-row--bot" aria-label="Pebbleton is typing">
      <div className="onboarding-message-row-avatar">
        <img src={linkAgentAvatar} alt="Pebbleton Bot" />
      </div>
      <div className="onboarding-message-row-bubble onboarding-message-row-typing">
        <span />
        <span />
        <span />
      </div>
    </div>
  );
}
