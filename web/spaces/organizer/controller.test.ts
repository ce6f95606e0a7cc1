import { setCurrentSpace } from '../../foundation/store';
import { setUpServiceMocks } from '../../test/serviceMocks';
import { getUserProfile } from '../../foundation/api';
import { ADA, lines, space, startConversation, type ConversationSetUp } from './conversationHarness';
import { texts } from './texts';
import { OrganizerState, type Conversation } from './types';

const { server, seen } = setUpServiceMocks();

const start = (setUp: ConversationSetUp = {}) => startConversation(server, seen, setUp);

const ML = space('s1', 'ML Notes', ['https://www.youtube.com/watch?v=abc']);
const MACHINE = space('s2', 'Machine Learning');
const GREETING_PICK = `bot: ${texts.greetingPick}`;

describe('the opening', () => {
  it('greets once the searchable spaces have arrived, with the inline name input', async () => {
    const kit = start({ spaces: [ML] });
    const conversation = await kit.opened();
    expect(lines(conversation)).toEqual([GREETING_PICK]);
    expect(conversation.state).toBe(OrganizerState.CHATTING);
    expect(conversation.messages[0]).toMatchObject({
      showTextInput: true,
      textInputLabel: 'Please enter a space name here.',
      textInputPlaceholder: 'Enter space name',
      textInputCommand: 'search space',
    });
  });

  it.each<[string, ConversationSetUp]>([
    ['a user without spaces', { spaces: [] }],
    ['a failed list', { spacesFail: true }],
  ])('greets %s at once', async (_, setUp) => {
    const kit = start(setUp);
    expect(lines(await kit.opened())).toEqual([GREETING_PICK]);
  });

  it('greets in create mode with the create question', async () => {
    const kit = start({ options: { isCreateSpaceMode: true } });
    expect(lines(await kit.opened())).toEqual([`bot: ${texts.greetingCreate}`]);
  });

  it.each([
    [false, 'Please paste new link(s) for space "ML Notes"...'],
    [true, 'Please paste a YouTube playlist or LinkedIn playlist for space "ML Notes"...'],
  ])('targets the space it was opened for (playlist mode %s)', async (isAddPlaylistMode, text) => {
    const kit = start({ currentSpace: ML, options: { currentSpaceId: 's1', isAddPlaylistMode } });
    const conversation = await kit.opened();
    expect(lines(conversation)).toEqual([`bot: ${text}`]);
    expect(conversation).toMatchObject({ state: OrganizerState.WAITING_LINKS, spaceName: 'ML Notes', targetSpace: ML });
    expect(conversation.collectedLinks).toEqual([
      {
        url: 'https://www.youtube.com/watch?v=abc',
        title: 'ML Notes 0',
        contentType: 'youtube',
        domain: 'youtube.com',
        status: { isValid: true, isChecking: false, isAccessible: true },
      },
    ]);
  });

  it.each<[string, ConversationSetUp]>([
    ['a space visited earlier, in the dialog', { currentSpace: ML }],
    ['another space than the one opened for', { currentSpace: ML, options: { currentSpaceId: 's2' } }],
  ])('greets rather than targeting %s', async (_, setUp) => {
    const kit = start({ ...setUp, spaces: [ML] });
    const conversation = await kit.opened();
    expect(lines(conversation)).toEqual([GREETING_PICK]);
    expect(conversation.targetSpace).toBeNull();
  });

  it('clears the analyses and the memory on the next turn, and opens only once', async () => {
    const kit = start({ spaces: [ML], options: { currentSpaceId: 's1' } });
    await kit.opened();
    const clears = () => kit.actions.filter((type) => /clearAllAnalyses|clearMemory/.test(type));
    expect(clears()).toEqual([]);
    kit.runTimers();
    expect(clears()).toEqual(['resource/clearAllAnalyses', 'memory/clearMemory']);
    await kit.controller.send('/new Reading');
    kit.store.dispatch(setCurrentSpace(ML));
    expect(kit.controller.conversation.messages[0].content).toBe(texts.greetingPick);
    expect(kit.controller.conversation.messages).toHaveLength(3);
  });

  it('loads the searchable spaces again when the signed-in user changes', async () => {
    const kit = start({ signedOut: true });
    await Promise.resolve();
    expect(kit.newCalls()).toEqual([]);
    kit.store.dispatch(getUserProfile.fulfilled(ADA, 'r1', ADA.email));
    await kit.opened();
    kit.store.dispatch(getUserProfile.fulfilled({ ...ADA, id: 'u2' }, 'r2', ADA.email));
    await vi.waitFor(() => expect(kit.newCalls()).toEqual(['GET /spaces/user/u2']));
  });
});

interface Row {
  name: string;
  setUp?: ConversationSetUp;
  /** Variables set before the message. */
  given?: Partial<Conversation>;
  input: string;
  state: OrganizerState;
  texts: string[];
  calls?: string[];
  after?: Partial<Conversation>;
}

const rows: Row[] = [
  {
    name: '"/new AI Notes" names the space and asks for links',
    input: '/new AI Notes',
    state: OrganizerState.WAITING_LINKS,
    texts: ['user: /new AI Notes', 'bot: Got it! I\'ll create "AI Notes". Now, please share your links with me - paste multiple or send one by one.'],
    after: { spaceName: 'AI Notes' },
  },
  {
    name: '"create new space" takes the name already known',
    given: { spaceName: 'Cooking' },
    input: 'create new space',
    state: OrganizerState.WAITING_LINKS,
    texts: ['user: create new space', 'bot: Got it! I\'ll create "Cooking". Now, please share your links with me - paste multiple or send one by one.'],
  },
  {
    name: '"create new space" without any name asks for one',
    input: 'create new space',
    state: OrganizerState.WAITING_TITLE,
    texts: ['user: create new space', `bot: ${texts.createAskName}`],
  },
  {
    name: '"done" with an empty classifier answer creates the known space',
    setUp: { chat: { intents: { done: '' } } },
    given: { spaceName: 'Cooking' },
    input: 'done',
    state: OrganizerState.WAITING_LINKS,
    texts: ['user: done', 'bot: Got it! I\'ll create "Cooking". Now, please share your links with me - paste multiple or send one by one.'],
    calls: ['POST /chat/classify'],
  },
  {
    name: '"search ml" proposes the space the prefix rule finds',
    setUp: { spaces: [ML, MACHINE] },
    input: 'search ml',
    state: OrganizerState.SHOWING_SUGGESTIONS,
    texts: ['user: search ml', 'bot: Got it! I\'ll search for "ml".', 'bot: I found 1 existing spaces that might be similar to "ml".'],
    after: { spaceName: 'ml' },
  },
  {
    name: '"search" alone asks for a term',
    input: 'search',
    state: OrganizerState.WAITING_TITLE,
    texts: ['user: search', `bot: ${texts.searchAskTerm}`],
  },
  {
    name: 'a name in waiting_title is searched, without asking the classifier',
    setUp: { spaces: [MACHINE] },
    given: { state: OrganizerState.WAITING_TITLE },
    input: 'Cooking',
    state: OrganizerState.WAITING_LINKS,
    texts: ['user: Cooking', `bot: ${texts.nameIsNew('Cooking')}`],
    calls: [],
  },
  {
    name: '"search AI" while suggestions are shown searches once, for AI',
    setUp: { spaces: [space('s3', 'AI Papers')] },
    given: { state: OrganizerState.SHOWING_SUGGESTIONS, spaceName: 'x' },
    input: 'search AI',
    state: OrganizerState.SHOWING_SUGGESTIONS,
    texts: ['user: search AI', 'bot: Got it! I\'ll search for "AI".', 'bot: I found 1 existing spaces that might be similar to "AI".'],
  },
  {
    name: 'without a signed-in user nothing is proposed',
    setUp: { spaces: [ML], signedOut: true },
    given: { state: OrganizerState.WAITING_TITLE, opened: true },
    input: 'ML Notes',
    state: OrganizerState.WAITING_LINKS,
    texts: ['user: ML Notes', `bot: ${texts.nameIsNew('ML Notes')}`],
  },
  {
    name: '"help" in chatting gives the apology only',
    input: 'help',
    state: OrganizerState.CHATTING,
    texts: ['user: help', `bot: ${texts.unknownCommand}`],
    calls: [],
  },
  {
    name: '"help" in showing_suggestions gives the apology, then a search for the whole text',
    given: { state: OrganizerState.SHOWING_SUGGESTIONS },
    input: 'help',
    state: OrganizerState.WAITING_LINKS,
    texts: ['user: help', `bot: ${texts.unknownCommand}`, `bot: ${texts.nameIsNew('help')}`],
  },
  {
    name: 'a classifier answer such as "delete space" gets the apology',
    setUp: { chat: { intents: { 'drop this one': 'delete space' } } },
    input: 'drop this one',
    state: OrganizerState.CHATTING,
    texts: ['user: drop this one', `bot: ${texts.unknownCommand}`],
    calls: ['POST /chat/classify'],
  },
  {
    name: '"reset please" is no reset: it goes to detection and free chat',
    input: 'reset please',
    state: OrganizerState.CHATTING,
    texts: ['user: reset please', 'ai: Happy to help!'],
    calls: ['POST /chat/classify', 'POST /chat/stream'],
  },
  ...(['RESET', '/reset'] as const).map(
    (input): Row => ({
      name: `"${input}" starts over, even where detection is skipped`,
      setUp: { currentSpace: ML, options: { currentSpaceId: 's1' } },
      input,
      state: OrganizerState.GREETING,
      texts: [],
      after: { spaceName: '', targetSpace: null, collectedLinks: [], mergeSelection: [], draft: '' },
    }),
  ),
];

// Renaming over {space name set?} × {target set?}: the target goes, the links stay.
const TARGET = space('t1', 'Old Space', ['https://example.com/a']);
for (const [spaceName, target] of [
  ['', null],
  ['Reading', null],
  ['', TARGET],
  ['Old Space', TARGET],
] as const) {
  const from = spaceName ? `from "${spaceName}"` : '';
  const instead = target ? ' (instead of adding to "Old Space")' : '';
  rows.push({
    name: `"rename to Deep Work" with space name ${JSON.stringify(spaceName)} and ${target ? 'a' : 'no'} target`,
    given: { spaceName, targetSpace: target, collectedLinks: target ? [{ url: 'https://example.com/a' } as never] : [] },
    input: 'rename to Deep Work',
    state: OrganizerState.WAITING_LINKS,
    texts: [
      'user: rename to Deep Work',
      `bot: Got it! I'll change the space name ${from} to "Deep Work"${instead}. Let me check for similar existing spaces...`,
      ...(target ? [`bot: ${texts.newSpaceInsteadNamed('Deep Work')}`] : []),
      `bot: ${texts.nameIsNew('Deep Work')}`,
    ],
    after: { targetSpace: null, spaceName: 'Deep Work', collectedLinks: target ? [{ url: 'https://example.com/a' } as never] : [] },
  });
  rows.push({
    name: `a rename without a new name, with space name ${JSON.stringify(spaceName)} and ${target ? 'a' : 'no'} target`,
    setUp: { chat: { intents: { 'I want another title': 'rename space' } } },
    given: { spaceName, targetSpace: target },
    input: 'I want another title',
    state: OrganizerState.WAITING_TITLE,
    texts: [
      'user: I want another title',
      'bot: I understand you want to change the space name' +
        (spaceName ? ` (currently "${spaceName}")` : '') +
        '.' +
        (target ? ' I\'ll also create a new space instead of adding to "Old Space".' : '') +
        ' What would you like to call it instead?',
      `bot: ${target ? texts.newSpaceInsteadAskName : texts.askSearchOrName}`,
    ],
    after: { targetSpace: null, spaceName: '' },
  });
}

describe('a message', () => {
  it('without a space name, the rename reads two blanks before "to"', () => {
    expect(texts.renameTo('X', '', null)).toBe('Got it! I\'ll change the space name  to "X". Let me check for similar existing spaces...');
  });

  it.each(rows)('$name', async ({ setUp, given, input, state, texts: expected, calls, after }) => {
    const kit = start(setUp);
    if (!setUp?.signedOut) await kit.opened();
    if (given) kit.controller.update(given);
    const from = kit.controller.conversation.messages.length;
    await kit.controller.send(input);
    const conversation = kit.controller.conversation;
    expect(conversation.state).toBe(state);
    if (state === OrganizerState.GREETING) expect(lines(conversation)).toEqual([GREETING_PICK]);
    else expect(lines(conversation, from)).toEqual(expected);
    if (calls) expect(kit.newCalls()).toEqual(calls);
    if (after) expect(conversation).toMatchObject(after);
  });

  it('offers the suggestions with a button that creates the searched name', async () => {
    const kit = start({ spaces: [ML, MACHINE] });
    await kit.opened();
    await kit.controller.send('search learn');
    const suggestion = kit.controller.conversation.messages.at(-1);
    expect(suggestion?.suggestedSpaces?.map((s) => s.title)).toEqual(['Machine Learning']);
    expect(suggestion).toMatchObject({ showButton: true, buttonText: 'Or create new space - "learn"', buttonCommand: 'create new space' });
    await kit.controller.send(suggestion?.buttonCommand);
    expect(lines(kit.controller.conversation).at(-1)).toBe(
      'bot: Got it! I\'ll create "learn". Now, please share your links with me - paste multiple or send one by one.',
    );
  });

  it('from the draft empties it; a blank draft sends nothing', async () => {
    const kit = start();
    await kit.opened();
    kit.controller.setDraft('   ');
    await kit.controller.send();
    expect(kit.controller.conversation.messages).toHaveLength(1);
    kit.controller.setDraft('  /new Garden ');
    await kit.controller.send();
    expect(kit.controller.conversation.draft).toBe('');
    expect(lines(kit.controller.conversation, 1)[0]).toBe('user: /new Garden');
  });

  it('in a link state goes to the link step as it is, without detection', async () => {
    const handleLinks = vi.fn(async () => {});
    const kit = start({ currentSpace: ML, options: { currentSpaceId: 's1' }, flows: { handleLinks } });
    await kit.opened();
    await kit.controller.send('search x');
    expect(handleLinks).toHaveBeenCalledWith(kit.controller, 'search x');
    expect(kit.newCalls()).toEqual([]);
  });

  it('while merging spaces reaches the merge steps with the command it named', async () => {
    const handleMergeSelection = vi.fn(async () => {});
    const handleMergeConfirmation = vi.fn(async () => {});
    const kit = start({ flows: { handleMergeSelection, handleMergeConfirmation } });
    await kit.opened();
    kit.controller.update({ state: OrganizerState.SELECTING_SPACES_TO_MERGE });
    await kit.controller.send('confirm merge');
    await kit.controller.send('exit');
    expect(handleMergeSelection.mock.calls.map((call) => call.slice(1))).toEqual([
      ['confirm merge', 'confirm merge'],
      ['exit', 'exit'],
    ]);
    expect(lines(kit.controller.conversation).filter((l) => l === `bot: ${texts.unknownCommand}`)).toHaveLength(1);
    kit.controller.update({ state: OrganizerState.CONFIRMING_MERGE });
    await kit.controller.send('search for Joint');
    expect(handleMergeConfirmation).toHaveBeenCalledWith(kit.controller, 'search for Joint');
  });
});

describe('the free-chat turn', () => {
  it('sends the one message without history and shows the whole reply in one "ai" message', async () => {
    const kit = start({ chat: { reply: [{ token: 'One ' }, { token: 'two ' }, { token: 'three' }, '[DONE]'] } });
    await kit.opened();
    await kit.controller.send('hello');
    await kit.controller.send('and again');
    const streams = seen.filter((r) => r.url.endsWith('/chat/stream')).map((r) => JSON.parse(r.body));
    expect(streams).toEqual([
      { messages: [{ role: 'user', content: 'hello' }] },
      { messages: [{ role: 'user', content: 'and again' }] },
    ]);
    const replies = kit.controller.conversation.messages.filter((m) => m.type === 'ai');
    expect(replies.map((m) => [m.content, m.isStreaming])).toEqual([
      ['One two three', true],
      ['One two three', true],
    ]);
    expect(kit.controller.conversation).toMatchObject({ streaming: false, streamText: 'One two three' });
  });

  it('keeps the partial reply and apologises when the reply fails', async () => {
    const kit = start({ chat: { reply: [{ token: 'Partial' }, { error: 'overloaded' }] } });
    await kit.opened();
    await kit.controller.send('hello');
    expect(lines(kit.controller.conversation, 1)).toEqual(['user: hello', 'ai: Partial', `bot: ${texts.chatFailed}`]);
    expect(kit.controller.conversation).toMatchObject({ state: OrganizerState.CHATTING, streaming: false });
  });

  it('ignores a send while the reply is awaited', async () => {
    const kit = start({ chat: { holdReply: true } });
    await kit.opened();
    const turn = kit.controller.send('hello');
    await vi.waitFor(() => expect(kit.controller.conversation.streaming).toBe(true));
    await vi.waitFor(() => expect(kit.newCalls()).toEqual(['POST /chat/classify', 'POST /chat/stream']));
    await kit.controller.send('/new Ignored');
    kit.controller.setDraft('typed meanwhile');
    await kit.controller.send();
    expect(lines(kit.controller.conversation, 1)).toEqual(['user: hello', 'ai: ']);
    kit.releaseReply();
    await turn;
    expect(kit.newCalls()).toEqual([]);
    expect(kit.controller.conversation.draft).toBe('typed meanwhile');
  });

  it("hands a marker's address to link processing", async () => {
    const processLinks = vi.fn(async () => {});
    const kit = start({
      flows: { processLinks },
      chat: { reply: [{ token: 'Sure [EXTRACT_PLAYLIST: https://www.youtube.com/playlist?list=PL1]' }, '[DONE]'] },
    });
    await kit.opened();
    await kit.controller.send('grab that playlist');
    expect(processLinks).toHaveBeenCalledTimes(1);
    expect(processLinks).toHaveBeenCalledWith(kit.controller, ['https://www.youtube.com/playlist?list=PL1']);
    expect(lines(kit.controller.conversation).at(-1)).toBe('ai: Sure [EXTRACT_PLAYLIST: https://www.youtube.com/playlist?list=PL1]');
  });
});

describe('picking a suggestion', () => {
  const LOADED = { ...ML, resources: [...(ML.resources ?? []), { id: 'r9', link: 'example.org/notes', title: '' }] };

  it('targets the loaded space with its links, leaving the store\'s current space alone', async () => {
    const kit = start({ spaces: [ML], loadable: [LOADED], currentSpace: MACHINE });
    await kit.opened();
    await kit.controller.selectSuggestedSpace(ML);
    const conversation = kit.controller.conversation;
    expect(lines(conversation).at(-1)).toBe(`bot: ${texts.suggestionPicked('ML Notes')}`);
    expect(conversation.state).toBe(OrganizerState.ADDING_TO_EXISTING);
    expect(conversation.targetSpace).toEqual(LOADED);
    expect(conversation.collectedLinks.map((l) => [l.url, l.title, l.domain])).toEqual([
      ['https://www.youtube.com/watch?v=abc', 'ML Notes 0', 'youtube.com'],
      ['example.org/notes', 'example.org/notes', 'example.org'],
    ]);
    expect(kit.newCalls()).toEqual(['GET /spaces/s1']);
    expect(kit.store.getState().spaces.currentSpace).toEqual(MACHINE);
  });

  it("goes on with the clicked record's links when the load fails", async () => {
    const kit = start({ spaces: [ML] });
    await kit.opened();
    await kit.controller.selectSuggestedSpace(ML);
    expect(kit.controller.conversation.targetSpace).toEqual(ML);
    expect(kit.controller.conversation.collectedLinks.map((l) => l.url)).toEqual(['https://www.youtube.com/watch?v=abc']);
  });

  it('keeps the later pick when an earlier load answers last', async () => {
    const kit = start({ spaces: [ML, MACHINE], loadable: [LOADED, MACHINE] });
    await kit.opened();
    const first = kit.controller.selectSuggestedSpace(ML);
    await kit.controller.selectSuggestedSpace(MACHINE);
    await first;
    expect(kit.controller.conversation.targetSpace?.id).toBe('s2');
  });

  it.each([OrganizerState.SAVING, OrganizerState.MERGING_SPACES])('is ignored in %s, like a merge row', async (state) => {
    const toggleMergeSelection = vi.fn();
    const kit = start({ spaces: [ML], flows: { toggleMergeSelection } });
    await kit.opened();
    kit.controller.update({ state });
    await kit.controller.selectSuggestedSpace(ML);
    kit.controller.toggleMergeSelection(ML);
    expect(kit.controller.conversation).toMatchObject({ state, targetSpace: null });
    expect(kit.controller.conversation.messages).toHaveLength(1);
    expect(toggleMergeSelection).not.toHaveBeenCalled();
    expect(kit.newCalls()).toEqual([]);
  });
});
