import toast from 'react-hot-toast';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { lines, space, startConversation, type ConversationSetUp } from './conversationHarness';
import { organizerFlows } from './organizerFlows';
import { OrganizerState } from './types';

vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }) }));

const { server, seen } = setUpServiceMocks();

const ML = space('s1', 'ML Notes', ['https://www.youtube.com/watch?v=abcdefghijk']);
const TARGET = { currentSpace: ML, options: { currentSpaceId: 's1' } } satisfies ConversationSetUp;

/** Answers the space calls: each answer in turn, the last one for every later call. */
function serve(method: 'post' | 'put', path: string, ...answers: (() => Response)[]) {
  let calls = 0;
  server.use(http[method](serviceUrl(path), () => answers[Math.min((calls += 1), answers.length) - 1]()));
}
const createsSpace = () => HttpResponse.json({ id: 'new-1', title: 'Deep' });
const fails = () => HttpResponse.json({ error: 'down' }, { status: 500 });
const addReply = (fields: Record<string, unknown> = {}) => () => HttpResponse.json({ ...ML, ...fields });

const bodies = (method: string, pathEnd: string) =>
  seen.filter((r) => r.method === method && new URL(r.url).pathname.endsWith(pathEnd)).map((r) => JSON.parse(r.body) as Record<string, unknown>);
const sentUrls = (body: Record<string, unknown>) => (body.resources as { url: string }[]).map((r) => r.url);

async function begin(setUp: ConversationSetUp = {}) {
  const kit = startConversation(server, seen, { flows: organizerFlows, ...setUp });
  await kit.opened();
  kit.runTimers();
  return kit;
}

/** Runs the timers set so far, waits until what they started has settled, and returns their delays. */
async function runTimers(kit: Awaited<ReturnType<typeof begin>>, settled: () => boolean) {
  const delays = kit.runTimers();
  await vi.waitFor(() => expect(settled()).toBe(true));
  return delays;
}

const lastText = (kit: Awaited<ReturnType<typeof begin>>) => kit.controller.conversation.messages.at(-1)?.content;

beforeEach(() => {
  vi.mocked(toast).mockClear();
  vi.mocked(toast.success).mockClear();
  vi.mocked(toast.error).mockClear();
});

describe('a message in a link state', () => {
  it('lists two valid links and one invalid with the exact summary, and saves nothing', async () => {
    const kit = await begin();
    await kit.controller.send('/new Deep');
    const from = kit.controller.conversation.messages.length;
    await kit.controller.send('https://a.test/1\nhttps://a.test/2\nbad.link:99999');
    const conversation = kit.controller.conversation;
    expect(lines(conversation, from)).toEqual([
      'user: https://a.test/1\nhttps://a.test/2\nbad.link:99999',
      'bot: Perfect! I found 3 total links. Let me validate them...',
      'bot: ' +
        [
          "✨ I've analyzed 3 total links:",
          '',
          '❌ 1 links had issues:',
          '  • https://bad.link:99999',
          '    Invalid URL format',
          '',
          '✅ 2 links are valid.',
          '🎯 Your space "Deep" is ready!',
          '',
        ].join('\n'),
    ]);
    expect(conversation.messages.at(-1)?.validatedLinks?.map((l) => [l.url, l.title])).toEqual([
      ['https://a.test/1', 'A.test Link'],
      ['https://a.test/2', 'A.test Link'],
    ]);
    expect(conversation).toMatchObject({ state: OrganizerState.READY_TO_CREATE, processing: false, autoSaving: false });
    expect(kit.runTimers()).toEqual([]);
    expect(kit.newCalls()).toEqual([]);
  });

  it('saves three valid links a second later into a new space, and opens it two seconds after that', async () => {
    serve('post', '/spaces', createsSpace);
    const kit = await begin();
    await kit.controller.send('/new Deep');
    await kit.controller.send('https://a.test/1 https://a.test/2\nhttps://a.test/3');
    expect(kit.controller.conversation).toMatchObject({ state: OrganizerState.PROCESSING_LINKS, autoSaving: true });
    expect(lastText(kit)).toBe('Perfect! I found 3 total links. Let me validate them...');
    kit.newCalls();
    expect(await runTimers(kit, () => kit.controller.conversation.messages.length >= 7)).toEqual([1000]);
    expect(lines(kit.controller.conversation).slice(-2)).toEqual([
      'bot: 🚀 Creating your space now...',
      'bot: 🎉 Congratulations! Your space "Deep" has been created successfully with 3 links! Redirecting you to your new space...',
    ]);
    expect(kit.newCalls()).toEqual(['POST /spaces']);
    expect(bodies('POST', '/spaces')).toEqual([
      {
        userId: 'u1',
        title: 'Deep',
        description: '',
        resources: [1, 2, 3].map((n) => ({ title: 'A.test Link', url: `https://a.test/${n}` })),
      },
    ]);
    expect(toast.success).toHaveBeenCalledWith('Space created successfully!');
    expect(kit.controller.conversation.state).toBe(OrganizerState.SAVING);
    expect(kit.effects.navigate).not.toHaveBeenCalled();
    expect(kit.runTimers()).toEqual([2000]);
    expect(kit.effects.navigate).toHaveBeenCalledWith('/open-space/new-1');
  });

  it('keeps the links of a failed add, sends them again with the next ones, and never sends the space its own links', async () => {
    serve('put', '/spaces/s1/links', fails, fails, addReply({ addedCount: 2 }));
    const kit = await begin(TARGET);
    await kit.controller.send('https://a.test/1');
    await runTimers(kit, () => kit.controller.conversation.state === OrganizerState.ADDING_TO_EXISTING);
    expect(lastText(kit)).toBe('😔 Sorry, something went wrong while adding links to the existing space. Please try again!');
    await kit.controller.send('https://a.test/2');
    await runTimers(kit, () => bodies('PUT', '/links').length === 2 && kit.controller.conversation.state === OrganizerState.ADDING_TO_EXISTING);
    await kit.controller.send('done');
    await vi.waitFor(() => expect(kit.effects.navigate).toHaveBeenCalledWith('/open-space/s1'));
    expect(bodies('PUT', '/links').map(sentUrls)).toEqual([
      ['https://a.test/1'],
      ['https://a.test/1', 'https://a.test/2'],
      ['https://a.test/1', 'https://a.test/2'],
    ]);
    const said = lines(kit.controller.conversation);
    expect(said.filter((line) => line.includes('duplicate'))).toEqual([]);
    expect(said.at(-1)).toBe('bot: 🎉 Success! I\'ve added 2 new resources to "ML Notes"!');
    expect(toast.success).toHaveBeenCalledWith('2 resources added to "ML Notes" successfully!');
    expect(kit.effects.dismiss).toHaveBeenCalledTimes(1);
  });

  it('sends the earlier links again after a failed create too', async () => {
    serve('post', '/spaces', fails, createsSpace);
    const kit = await begin();
    await kit.controller.send('/new Deep');
    await kit.controller.send('https://a.test/1 https://a.test/2');
    await runTimers(kit, () => kit.controller.conversation.state === OrganizerState.READY_TO_SAVE);
    expect(lastText(kit)).toBe('😔 Sorry, something went wrong while creating your space. Please try again!');
    await kit.controller.send('/new Deep');
    await kit.controller.send('https://a.test/3');
    await runTimers(kit, () => bodies('POST', '/spaces').length === 2);
    expect(bodies('POST', '/spaces').map(sentUrls)).toEqual([
      ['https://a.test/1', 'https://a.test/2'],
      ['https://a.test/1', 'https://a.test/2', 'https://a.test/3'],
    ]);
  });

  it.each<[string, string, string, OrganizerState]>([
    [
      'a text without links',
      'hello there',
      "I didn't find any links in your message. Please share the links you'd like to add to your space, or type 'reset' to start it over.",
      OrganizerState.WAITING_LINKS,
    ],
    ['"done" with nothing new to save', 'DONE', 'Your space needs at least one link. Please share some links with me!', OrganizerState.ADDING_TO_EXISTING],
  ])('answers %s', async (_, text, answer, state) => {
    const kit = await begin(TARGET);
    await kit.controller.send(text);
    expect(lastText(kit)).toBe(answer);
    expect(kit.controller.conversation.state).toBe(state);
    expect(kit.newCalls()).toEqual([]);
  });

  it('rejects a link the target already holds, and a link that does not answer', async () => {
    const kit = await begin({ ...TARGET, probe: async (address) => !address.includes('down') });
    await kit.controller.send('https://youtu.be/abcdefghijk https://down.test/x');
    expect(lastText(kit)).toBe(
      [
        "✨ I've analyzed 2 total links:",
        '',
        '❌ 2 links had issues:',
        '  • https://youtu.be/abcdefghijk',
        '    Duplicate youtube content',
        '  • https://down.test/x',
        '    Link is not accessible',
        '',
        '✅ 0 links are valid.',
      ].join('\n'),
    );
  });

  it('apologises when checking fails, and takes messages again', async () => {
    const kit = await begin({
      ...TARGET,
      probe: async () => {
        throw new Error('probe tripped');
      },
    });
    await kit.controller.send('https://a.test/1');
    expect(lastText(kit)).toBe('😔 Sorry, something went wrong while processing your links. Please try again!');
    expect(kit.controller.conversation).toMatchObject({ state: OrganizerState.WAITING_LINKS, processing: false });
  });

  it("lists a link named in the assistant's reply, and asks for a name when saved with neither a target nor a name", async () => {
    const kit = await begin({ chat: { reply: [{ token: 'Try [EXTRACT_PLAYLIST: https://a.test/list]' }, '[DONE]'] } });
    await kit.controller.send('any good reads?');
    expect(lastText(kit)).toBe(["✨ I've analyzed 1 total links:", '', '✅ 1 links are valid.', '🎯 Your space "" is ready!', ''].join('\n'));
    expect(kit.controller.conversation.state).toBe(OrganizerState.READY_TO_CREATE);
    await kit.controller.saveCollectedLinks();
    expect(lastText(kit)).toBe('Can you give your space name or keywords?');
    expect(kit.controller.conversation.state).toBe(OrganizerState.WAITING_TITLE);
  });
});

describe('adding to the target space', () => {
  it.each<[string, Record<string, unknown>, string[], string, string | null]>([
    ['an added count of 0 reports the links sent', { addedCount: 0 }, ['https://a.test/1', 'https://a.test/2'], '2 new resources', null],
    ['one added resource in the singular', { addedCount: 1 }, ['https://a.test/1'], '1 new resource', null],
    [
      'two quota-skipped resources in the plural',
      { autoAnalyzeSkippedResourceIds: ['q1', 'q2'] },
      ['https://a.test/1'],
      '1 new resource',
      "Daily auto-analyze limit reached for 2 links. Open each with Deep Dive when you're ready to analyze.",
    ],
    [
      'the quota count of the reply in the singular',
      { autoAnalyzeSkippedResourceIds: ['q1', 'q2'], autoAnalyzeSkippedDueToQuota: 1 },
      ['https://a.test/1'],
      '1 new resource',
      "Daily auto-analyze limit reached for 1 link. Open each with Deep Dive when you're ready to analyze.",
    ],
  ])('%s', async (_, reply, urls, added, quotaToast) => {
    serve('put', '/spaces/s1/links', addReply(reply));
    const kit = await begin(TARGET);
    await kit.controller.send(urls.join(' '));
    await runTimers(kit, () => vi.mocked(kit.effects.navigate).mock.calls.length === 1);
    expect(lastText(kit)).toBe(`🎉 Success! I've added ${added} to "ML Notes"!`);
    if (quotaToast) expect(toast).toHaveBeenCalledWith(quotaToast, { duration: 9000 });
    else expect(toast).not.toHaveBeenCalled();
    const skipped = (reply.autoAnalyzeSkippedResourceIds as string[] | undefined) ?? [];
    for (const id of skipped) expect(kit.store.getState().autoAnalyze.statusMap[id]).toEqual({ status: 'quota_skipped', progress: 0 });
    expect(bodies('PUT', '/links')).toEqual([{ resources: urls.map((url) => ({ title: 'A.test Link', url })), addMode: 'individual' }]);
  });

  it("follows the queued resources' analyses after the add, and leaves for the space's page", async () => {
    serve('put', '/spaces/s1/links', addReply({ autoAnalyzeIds: ['q1', 'q2'] }));
    const subscribeToProgress = vi.fn(() => new Promise<() => void>(() => {}));
    const kit = await begin({ ...TARGET, subscribeToProgress });
    await kit.controller.send('https://a.test/1');
    await runTimers(kit, () => vi.mocked(kit.effects.navigate).mock.calls.length === 1);
    expect(subscribeToProgress.mock.calls.map((call: unknown[]) => call[0])).toEqual(['q1', 'q2']);
    expect(kit.store.getState().autoAnalyze.statusMap).toEqual({ q1: { status: 'pending', progress: 0 }, q2: { status: 'pending', progress: 0 } });
    expect(kit.effects.dismiss).toHaveBeenCalled();
    expect(kit.effects.navigate).toHaveBeenCalledWith('/open-space/s1');
    expect(kit.controller.conversation.state).toBe(OrganizerState.SAVING);
  });
});

describe('playlist mode', () => {
  const PLAYLIST = 'https://www.youtube.com/playlist?list=PL1';
  const VIDEOS = [1, 2, 3].map((n) => `https://www.youtube.com/watch?v=video000000${n}&list=PL1`);
  const PLAYLIST_TARGET = { ...TARGET, options: { ...TARGET.options, isAddPlaylistMode: true } } satisfies ConversationSetUp;

  async function addInPlaylistMode(text: string, extract: () => Response) {
    serve('post', '/spaces/extract-playlist', extract);
    serve('put', '/spaces/s1/links', addReply());
    const kit = await begin(PLAYLIST_TARGET);
    const from = kit.controller.conversation.messages.length;
    await kit.controller.send(text);
    await runTimers(kit, () => vi.mocked(kit.effects.navigate).mock.calls.length === 1);
    return { said: lines(kit.controller.conversation, from), body: bodies('PUT', '/links')[0] };
  }

  it("saves a playlist's videos as a playlist, each remembering where it came from", async () => {
    const { said, body } = await addInPlaylistMode(PLAYLIST, () => HttpResponse.json({ success: true, links: VIDEOS.map((url) => ({ url })) }));
    expect(said.slice(0, 3)).toEqual([
      `user: ${PLAYLIST}`,
      "bot: I've detected a YouTube playlist! Let me extract the individual videos for you...",
      'bot: Perfect! I found 3 total links after extraction. Let me validate them...',
    ]);
    expect(body).toEqual({
      resources: VIDEOS.map((url) => ({ title: 'YouTube Video', url, metadata: { sourcePlaylistId: 'PL1', sourcePlaylistUrl: PLAYLIST } })),
      addMode: 'playlist',
      createPlaylist: true,
      playlistName: 'Imported from YouTube',
    });
    expect(bodies('POST', '/extract-playlist')).toEqual([{ url: PLAYLIST }]);
    expect(toast.error).not.toHaveBeenCalled();
  });

  it.each<[string, () => Response, boolean]>([
    ['a failed extraction, with the toast', fails, true],
    ['a reply without success, silently', () => HttpResponse.json({ success: false }), false],
  ])('takes the playlist address as the one link after %s', async (_, extract, toasted) => {
    const { said, body } = await addInPlaylistMode(PLAYLIST, extract);
    expect(said[2]).toBe('bot: Perfect! I found 1 link. Let me validate it...');
    expect(body.resources).toEqual([
      { title: 'YouTube Video', url: PLAYLIST, metadata: { sourcePlaylistId: 'PL1', sourcePlaylistUrl: PLAYLIST } },
    ]);
    if (toasted) expect(toast.error).toHaveBeenCalledWith('Failed to extract links from playlist');
    else expect(toast.error).not.toHaveBeenCalled();
  });

  it('names a batch of videos and other links "Imported batch"', async () => {
    const { body } = await addInPlaylistMode(`${PLAYLIST} https://a.test/notes`, () =>
      HttpResponse.json({ success: true, links: VIDEOS.slice(0, 1).map((url) => ({ url })) }),
    );
    expect(body).toMatchObject({ addMode: 'playlist', createPlaylist: true, playlistName: 'Imported batch' });
    expect(sentUrls(body)).toEqual([VIDEOS[0], 'https://a.test/notes']);
  });
});
