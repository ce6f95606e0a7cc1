import { useEffect, useRef, useState } from 'react';
import { updateSharedUserStatus } from '../../foundation/api';
import { settings } from '../../foundation/config';
import { selectCurrentUser } from '../../foundation/store';
import { useAccountDispatch, useAccountSelector } from '../accountStore';
import { getPlans } from '../billing/billingApi';
import { createOrganization, getOrganization, getOrgMemberByOrgId } from '../org/organizationApi';
import {
  accountTypeFromText,
  botMessage,
  FIRST_WELCOME_ID,
  joinOutcome,
  nextMessageId,
  stepOutcome,
  typingDelayMs,
  userMessage,
  welcomeMessage,
  withoutOptionsOf,
  type AccountType,
  type KnownOrganization,
  type MembershipAnswer,
  type OnboardingMessage,
  type StepId,
} from './onboardingScript';
import { isChatOfferOpen } from './promo';

/** An organisation record the join option can name; anything else counts as none. */
function knownOrganization(record: unknown): KnownOrganization | null {
  if (!record || typeof record !== 'object') return null;
  const { id, orgName } = record as Partial<KnownOrganization>;
  return typeof id === 'string' && id !== '' && typeof orgName === 'string' ? { id, orgName } : null;
}

export interface OnboardingChat {
  messages: OnboardingMessage[];
  isTyping: boolean;
  awaitingInput: boolean;
  inputText: string;
  setInputText: (text: string) => void;
  accountType: AccountType;
  runOnboardingStep: (step: StepId, messageId?: number, userText?: string) => Promise<void>;
  submitOnboardingInput: () => Promise<void>;
}

/**
 * The onboarding chat's conversation: the start, the steps and the typed
 * organisation name. Steps are not queued: one started during another's
 * typing wait runs alongside it, and each adds its messages when its own wait
 * ends. Every timer stops with the screen.
 */
export function useOnboardingChat(): OnboardingChat {
  const dispatch = useAccountDispatch();
  const email = useAccountSelector(selectCurrentUser)?.email;

  const [messages, setMessages] = useState<OnboardingMessage[]>([]);
  const [isTyping, setIsTyping] = useState(false);
  const [awaitingInput, setAwaitingInput] = useState(false);
  const [inputText, setInputTextState] = useState('');
  const [accountType, setAccountTypeState] = useState<AccountType>('personal');

  // Read by steps that outlive the render they started in.
  const accountTypeRef = useRef<AccountType>('personal');
  const inputTextRef = useRef('');
  const organizationRef = useRef<KnownOrganization | null>(null);
  const lastIdRef = useRef(FIRST_WELCOME_ID);
  const submittingRef = useRef(false);
  const timersRef = useRef(new Set<ReturnType<typeof setTimeout>>());
  const mountedRef = useRef(false);

  useEffect(() => {
    mountedRef.current = true;
    const timers = timersRef.current;
    return () => {
      mountedRef.current = false;
      for (const timer of timers) clearTimeout(timer);
      timers.clear();
    };
  }, []);

  // Plain functions: a step reads everything it needs through the refs and
  // setters above, so one started in an older render behaves the same.
  function later(ms: number, run: () => void) {
    const timer = setTimeout(() => {
      timersRef.current.delete(timer);
      run();
    }, ms);
    timersRef.current.add(timer);
  }
  const wait = (ms: number) => new Promise<void>((resolve) => later(ms, resolve));

  function issueId() {
    lastIdRef.current = nextMessageId(Date.now(), lastIdRef.current);
    return lastIdRef.current;
  }
  const append = (added: OnboardingMessage[]) => setMessages((current) => [...current, ...added]);
  function setAccountType(type: AccountType) {
    accountTypeRef.current = type;
    setAccountTypeState(type);
  }
  function setInputText(text: string) {
    inputTextRef.current = text;
    setInputTextState(text);
  }

  async function runStep(step: StepId, messageId?: number, userText?: string, accountTypeForStep?: AccountType): Promise<void> {
    if (userText !== undefined) append([userMessage(issueId(), userText)]);
    if (messageId !== undefined) setMessages((current) => withoutOptionsOf(current, messageId));
    setIsTyping(true);
    await wait(typingDelayMs(Math.random));
    setIsTyping(false);
    setAccountType(accountTypeFromText(userText, accountTypeRef.current));

    const outcome = stepOutcome(step, {
      accountType: accountTypeForStep ?? accountTypeRef.current,
      organization: organizationRef.current,
      messageId: issueId(),
      offerOpen: isChatOfferOpen(new Date()),
      discountCode: settings.proDiscountCode,
    });
    if (outcome.accountType) setAccountType(outcome.accountType);
    if (outcome.replace) setMessages(outcome.replace);
    if (outcome.append) append(outcome.append);
    if (outcome.awaitOrgName) setAwaitingInput(true);
    if (outcome.checkMembership) await checkMembership(outcome.checkMembership);
  }

  async function checkMembership(organization: KnownOrganization): Promise<void> {
    let answer: MembershipAnswer;
    try {
      answer = (await dispatch(getOrgMemberByOrgId({ orgId: organization.id })).unwrap()) ? 'member' : 'not-member';
    } catch {
      answer = 'failed';
    }
    if (!mountedRef.current) return;
    const joined = joinOutcome(organization, answer);
    setAccountType(joined.accountType);
    // The plans go by the type just decided, handed on rather than read back
    // from state that may not have been rendered yet.
    later(0, () => {
      append([botMessage(issueId(), joined.content)]);
      void runStep(joined.next, undefined, undefined, joined.accountType);
    });
  }

  const runOnboardingStep = (step: StepId, messageId?: number, userText?: string) => runStep(step, messageId, userText);

  async function submitOnboardingInput(): Promise<void> {
    // A second Enter before the input has gone sends nothing more.
    if (submittingRef.current) return;
    submittingRef.current = true;
    const text = inputTextRef.current;
    append([userMessage(issueId(), text)]);
    setAwaitingInput(false);
    try {
      await dispatch(createOrganization({ payload: { orgName: text } })).unwrap();
      if (!mountedRef.current) return;
      setInputText('');
      void runStep('show_plans');
    } catch (failure) {
      if (!mountedRef.current) return;
      append([botMessage(issueId(), typeof failure === 'string' && failure !== '' ? failure : 'Failed to create organization')]);
      setAwaitingInput(true);
    } finally {
      submittingRef.current = false;
    }
  }

  const plansAsked = useRef(false);
  useEffect(() => {
    if (plansAsked.current) return;
    plansAsked.current = true;
    void dispatch(getPlans());
  }, [dispatch]);

  useEffect(() => {
    if (!email) return;
    let current = true;
    void (async () => {
      try {
        const organization = knownOrganization(await dispatch(getOrganization()).unwrap());
        if (!current) return;
        organizationRef.current = organization;
        setMessages([welcomeMessage(organization)]);
        await updateSharedUserStatus({ email, status: 'accepted' });
      } catch {
        if (!current) return;
        organizationRef.current = null;
        setMessages([welcomeMessage(null)]);
      }
    })();
    return () => {
      current = false;
    };
  }, [dispatch, email]);

  return {
    messages,
    isTyping,
    awaitingInput,
    inputText,
    setInputText,
    accountType,
    runOnboardingStep,
    submitOnboardingInput,
  };
}
