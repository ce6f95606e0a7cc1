// The onboarding chat's script as plain data: each step takes what the chat
// knows and returns the messages it adds and the state that follows. The
// screen owns the clock, the typing wait and the service calls.

export type AccountType = 'personal' | 'organization' | 'join_org';

export type StepId = 'personal' | 'organization' | 'join_org' | 'show_plans' | 'restart';

export interface OnboardingOption {
  /** The step that pressing the option runs. */
  id: StepId;
  text: string;
  icon: 'person' | 'group';
  highlight?: boolean;
  subtitle?: string;
}

/** What the screen draws under a bubble. */
export type OnboardingAttachment = { kind: 'demo' } | { kind: 'plans'; accountType: AccountType };

export interface OnboardingMessage {
  /** 1 for the first welcome; otherwise the time it was added, kept growing (see nextMessageId). */
  id: number;
  type: 'bot' | 'user';
  /** "\n" separates paragraphs; text between a pair of "**" is bold. */
  content: string;
  options?: OnboardingOption[];
  customComponent?: OnboardingAttachment;
}

/** The organisation the service knows for the user. */
export interface KnownOrganization {
  id: string;
  orgName: string;
}

export const FIRST_WELCOME_ID = 1;

/**
 * The id for a message added now. Ids only grow: two messages added in one
 * millisecond (a user's answer and a parallel step's reply) get ids of their
 * own, so each keeps its key and answering one removes only its options.
 */
export function nextMessageId(now: number, lastId: number): number {
  return Math.max(now, lastId + 1);
}

/** The typing indicator's wait before a step's body: one to two seconds. */
export function typingDelayMs(random: () => number): number {
  return 1000 + random() * 1000;
}

const PERSONAL: OnboardingOption = { id: 'personal', text: 'For Personal Use', icon: 'person' };
const ORGANIZATION: OnboardingOption = { id: 'organization', text: 'For My Organization', icon: 'group' };

/** The first message: personal use, and joining the known organisation or setting one up. */
export function welcomeMessage(organization: KnownOrganization | null): OnboardingMessage {
  const second: OnboardingOption = organization
    ? { id: 'join_org', text: `Join Organization: ${organization.orgName}`, icon: 'group' }
    : ORGANIZATION;
  return {
    id: FIRST_WELCOME_ID,
    type: 'bot',
    content: "Welcome to **brambleworth**!\n\nPlease choose the account you'd like to set up.",
    options: [PERSONAL, second],
  };
}

export function userMessage(id: number, text: string): OnboardingMessage {
  return { id, type: 'user', content: text };
}

export function botMessage(id: number, content: string): OnboardingMessage {
  return { id, type: 'bot', content };
}

/** The messages without the options of one of them; the others keep theirs. */
export function withoutOptionsOf(messages: readonly OnboardingMessage[], id: number): OnboardingMessage[] {
  return messages.map((message) => (message.id === id && message.options ? { ...message, options: undefined } : message));
}

/** The account type an answer's text implies; any other text leaves it as it was. */
export function accountTypeFromText(text: string | undefined, current: AccountType): AccountType {
  if (text === undefined) return current;
  if (text === 'For Personal Use') return 'personal';
  if (text.startsWith('Join ')) return 'join_org';
  if (text === 'For My Organization') return 'organization';
  return current;
}

/** What a step's body does to the chat. */
export interface StepOutcome {
  /** Messages added after the current ones. */
  append?: OnboardingMessage[];
  /** Messages that take the place of all current ones. */
  replace?: OnboardingMessage[];
  accountType?: AccountType;
  /** Shows the name input in the "orgName" mode. */
  awaitOrgName?: boolean;
  /** The body needs the membership answer first: the screen asks, then calls joinOutcome. */
  checkMembership?: KnownOrganization;
}

export interface StepContext {
  accountType: AccountType;
  organization: KnownOrganization | null;
  /** The id the body's message takes. */
  messageId: number;
  /** Whether the chat's offer of the discount code still runs. */
  offerOpen: boolean;
  discountCode: string;
}

function plansText({ accountType, offerOpen, discountCode }: StepContext): string {
  if (accountType === 'join_org' || accountType === 'organization') return '🏢 Choose your organization plan:';
  return offerOpen ? `✨ Get 50% off on PRO plan for first year with code "${discountCode}": ` : '✨ Choose your personal plan:';
}

/** The body of a step. */
export function stepOutcome(step: StepId, context: StepContext): StepOutcome {
  const { messageId } = context;
  switch (step) {
    case 'personal':
      return {
        append: [
          { ...botMessage(messageId, 'Great choice! Let me show you a quick demo of Brambleworth'), customComponent: { kind: 'demo' } },
        ],
      };
    case 'organization':
      return { append: [botMessage(messageId, 'Please provide your organization Name.')], awaitOrgName: true };
    case 'join_org':
      return context.organization ? { checkMembership: context.organization } : {};
    case 'show_plans':
      return {
        append: [
          { ...botMessage(messageId, plansText(context)), customComponent: { kind: 'plans', accountType: context.accountType } },
        ],
      };
    case 'restart':
      return {
        accountType: 'personal',
        replace: [
          {
            id: messageId,
            type: 'bot',
            content: 'Welcome to join **brambleworth**\n\nWhat is your account you would like to setup?',
            options: [PERSONAL, { ...ORGANIZATION, subtitle: '(Show Org Name, Show Org Link)' }],
          },
        ],
      };
  }
}

/** The membership check's answer: a membership, none, or a failed check. */
export type MembershipAnswer = 'member' | 'not-member' | 'failed';

/** After the membership check: the account type, the message's text, and then the plans for that type. */
export function joinOutcome(
  organization: KnownOrganization,
  answer: MembershipAnswer,
): { accountType: AccountType; content: string; next: 'show_plans' } {
  const { orgName } = organization;
  if (answer === 'member') return { accountType: 'join_org', content: `Welcome back to ${orgName}! 🎉`, next: 'show_plans' };
  const content =
    answer === 'not-member'
      ? `You're not a member of ${orgName} yet. Let's set up your personal account first! 🚀`
      : "Let's get started with your personal account! 🌟";
  return { accountType: 'personal', content, next: 'show_plans' };
}
