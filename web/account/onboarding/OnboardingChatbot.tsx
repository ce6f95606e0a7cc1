import CloseIcon from '@mui/icons-material/Close';
import RestartAltIcon from '@mui/icons-material/RestartAlt';
import Button from '@mui/material/Button';
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { useNavigate } from 'react-router';
import type { BillingCycle, Plan } from '../billing/billingTypes';
import { UserSeatsDialog } from '../seats/UserSeatsDialog';
import { OnboardingDemo } from './OnboardingDemo';
import { OnboardingMessageRow, TypingRow } from './OnboardingMessageRow';
import type { OnboardingMessage } from './onboardingScript';
import { PriceGrid } from './PriceGrid';
import { useOnboardingChat } from './useOnboardingChat';

/** The first sign-in's chat with Pebbleton: the kind of account, a demo or the organisation, then the plans. */
export function OnboardingChatbot() {
  const navigate = useNavigate();
  const chat = useOnboardingChat();
  const { messages, isTyping, accountType, runOnboardingStep, submitOnboardingInput } = chat;

  const [seatsOpen, setSeatsOpen] = useState(false);
  const [seatsPlan, setSeatsPlan] = useState<Plan | null>(null);
  const [seatsCycle, setSeatsCycle] = useState<BillingCycle>('monthly');

  const endRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (messages.length > 0 || isTyping) endRef.current?.scrollIntoView?.({ behavior: 'smooth' });
  }, [messages, isTyping, accountType]);

  const attachmentOf = (message: OnboardingMessage) => {
    const attachment = message.customComponent;
    if (attachment?.kind === 'demo') return <OnboardingDemo onContinue={() => void runOnboardingStep('show_plans')} />;
    if (attachment?.kind === 'plans') {
      return (
        <PriceGrid
          accountType={attachment.accountType}
          setOpenDialog={setSeatsOpen}
          setSelectedCurrentPlan={setSeatsPlan}
          setCurrentBillingCycle={setSeatsCycle}
        />
      );
    }
    return undefined;
  };

  const sendOnEnter = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== 'Enter' || event.nativeEvent.isComposing) return;
    event.preventDefault();
    void submitOnboardingInput();
  };

  return (
    <div className="onboarding-chatbot">
      <header className="onboarding-chatbot-header">
        <h1 className="onboarding-chatbot-title">Welcome to Brambleworth! 🎉</h1>
        <div className="onboarding-chatbot-actions">
          <Button variant="outlined" startIcon={<RestartAltIcon />} onClick={() => void runOnboardingStep('restart')}>
            Reset Chat
          </Button>
          <Button variant="outlined" startIcon={<CloseIcon />} onClick={() => void navigate('/')}>
            Skip Demo
          </Button>
        </div>
      </header>
      <div className="onboarding-chatbot-messages" role="log" aria-label="Onboarding chat">
        {messages.map((message) => (
          <OnboardingMessageRow
            key={message.id}
            message={message}
            onOption={(option, answered) => void runOnboardingStep(option.id, answered.id, option.text)}
            attachment={attachmentOf(message)}
          />
        ))}
        {isTyping ? <TypingRow /> : null}
        {chat.awaitingInput ? (
          <form
            className="onboarding-chatbot-input"
            onSubmit={(event) => {
              event.preventDefault();
              void submitOnboardingInput();
            }}
          >
            <textarea
              className="onboarding-chatbot-input-text"
              rows={3}
              placeholder="Type your message..."
              aria-label="Your message"
              value={chat.inputText}
              onChange={(event) => chat.setInputText(event.target.value)}
              onKeyDown={sendOnEnter}
              autoFocus
            />
            <button className="onboarding-chatbot-input-send" type="submit" aria-label="Send">
              ➤
            </button>
          </form>
        ) : null}
        <div ref={endRef} />
      </div>
      <UserSeatsDialog
        isOpen={seatsOpen}
        closeModal={() => setSeatsOpen(false)}
        plan={seatsPlan}
        billingCycle={seatsCycle}
        isUpdate={false}
        currentSubscription={null}
      />
    </div>
  );
}
