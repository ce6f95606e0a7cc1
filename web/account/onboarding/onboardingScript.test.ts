import { describe, expect, it } from 'vitest';
import {
  accountTypeFromText,
  joinOutcome,
  nextMessageId,
  stepOutcome,
  typingDelayMs,
  welcomeMessage,
  withoutOptionsOf,
  type AccountType,
  type KnownOrganization,
  type StepContext,
  type StepId,
} from './onboardingScript';

const ACME: KnownOrganization = { id: 'org-acme', orgName: 'Acme' };
const context = (accountType: AccountType, organization: KnownOrganization | null = null, offerOpen = true): StepContext => ({
  accountType,
  organization,
  messageId: 500,
  offerOpen,
  discountCode: 'CODE',
});

describe('message ids', () => {
  it('grow even for two messages added in one millisecond', () => {
    const first = nextMessageId(1000, 1);
    const second = nextMessageId(1000, first);
    expect([first, second]).toEqual([1000, 1001]);
    expect(nextMessageId(900, second)).toBe(1002);
    expect(welcomeMessage(null).id).toBe(1);
  });

  it('remove the options of the answered message only', () => {
    const messages = [welcomeMessage(ACME), { ...welcomeMessage(null), id: 2 }];
    const [answered, other] = withoutOptionsOf(messages, 1);
    expect(answered.options).toBeUndefined();
    expect(other.options?.map((o) => o.id)).toEqual(['personal', 'organization']);
  });
});

describe('the welcome', () => {
  it('offers joining the known organisation, else setting one up', () => {
    expect(welcomeMessage(ACME)).toMatchObject({
      content: "Welcome to **brambleworth**!\n\nPlease choose the account you'd like to set up.",
      options: [
        { id: 'personal', text: 'For Personal Use', icon: 'person' },
        { id: 'join_org', text: 'Join Organization: Acme', icon: 'group' },
      ],
    });
    expect(welcomeMessage(null).options?.map((o) => [o.id, o.text])).toEqual([
      ['personal', 'For Personal Use'],
      ['organization', 'For My Organization'],
    ]);
  });
});

describe('a step', () => {
  it.each([
    ['For Personal Use', 'organization', 'personal'],
    ['Join Organization: Acme', 'personal', 'join_org'],
    ['Join ', 'personal', 'join_org'],
    ['For My Organization', 'personal', 'organization'],
    ['for personal use', 'organization', 'organization'],
    [undefined, 'join_org', 'join_org'],
  ] as const)('sets the account type from %j (was %s) to %s', (text, current, type) => {
    expect(accountTypeFromText(text, current)).toBe(type);
  });

  it('waits one to two seconds', () => {
    expect([typingDelayMs(() => 0), typingDelayMs(() => 0.999)]).toEqual([1000, 1999]);
  });

  const plansText = (step: StepId, ctx: StepContext) => {
    const [message] = stepOutcome(step, ctx).append ?? [];
    return [message?.content, message?.customComponent];
  };

  it.each([
    ['personal', true, '✨ Get 50% off on PRO plan for first year with code "CODE": '],
    ['personal', false, '✨ Choose your personal plan:'],
    ['organization', true, '🏢 Choose your organization plan:'],
    ['join_org', false, '🏢 Choose your organization plan:'],
  ] as const)('shows the plans for %s (offer running: %s) with %j', (type, offerOpen, text) => {
    expect(plansText('show_plans', context(type, null, offerOpen))).toEqual([text, { kind: 'plans', accountType: type }]);
  });

  it('gives each body its messages and what follows', () => {
    expect(stepOutcome('personal', context('personal'))).toEqual({
      append: [{ id: 500, type: 'bot', content: 'Great choice! Let me show you a quick demo of Brambleworth', customComponent: { kind: 'demo' } }],
    });
    expect(stepOutcome('organization', context('organization'))).toEqual({
      append: [{ id: 500, type: 'bot', content: 'Please provide your organization Name.' }],
      awaitOrgName: true,
    });
    expect(stepOutcome('join_org', context('join_org', ACME))).toEqual({ checkMembership: ACME });
    expect(stepOutcome('join_org', context('join_org', null))).toEqual({});
  });

  it('restarts as personal with the set-up option and no join option, whatever is known', () => {
    const outcome = stepOutcome('restart', context('join_org', ACME));
    expect(outcome.accountType).toBe('personal');
    expect(outcome.append).toBeUndefined();
    expect(outcome.replace).toEqual([
      {
        id: 500,
        type: 'bot',
        content: 'Welcome to join **brambleworth**\n\nWhat is your account you would like to setup?',
        options: [
          { id: 'personal', text: 'For Personal Use', icon: 'person' },
          { id: 'organization', text: 'For My Organization', icon: 'group', subtitle: '(Show Org Name, Show Org Link)' },
        ],
      },
    ]);
  });

  it.each([
    ['member', 'join_org', 'Welcome back to Acme! 🎉'],
    ['not-member', 'personal', "You're not a member of Acme yet. Let's set up your personal account first! 🚀"],
    ['failed', 'personal', "Let's get started with your personal account! 🌟"],
  ] as const)('after a membership answer %s goes on as %s with %j, then the plans', (answer, type, content) => {
    expect(joinOutcome(ACME, answer)).toEqual({ accountType: type, content, next: 'show_plans' });
  });
});
