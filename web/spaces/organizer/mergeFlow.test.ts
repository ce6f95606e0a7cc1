import type { Space } from '../../foundation/records';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { lines, space, startConversation, type ConversationSetUp } from './conversationHarness';
import { organizerFlows } from './organizerFlows';
import { OrganizerState } from './types';

const { server, seen } = setUpServiceMocks();

// The spaces as the list call sends them (counts, no resources) and as a single-space call does.
const A = space('a', 'A', ['x.com/1', 'X.COM/1']);
const B = space('b', 'B', ['x.com/1', 'y.com']);
const listed = (s: Space): Space => ({ id: s.id, title: s.title, resourceCount: s.resources?.length ?? 0 });
const LIST = [listed(A), listed(B), { id: 'c', title: 'C' }];

function createAnswers(...answers: (() => Response)[]) {
  let calls = 0;
  server.use(http.post(serviceUrl('/spaces'), () => answers[Math.min((calls += 1), answers.length) - 1]()));
}
const created = () => HttpResponse.json({ id: 'merged-1', title: 'Deep' });
const fails = () => HttpResponse.json({ error: 'down' }, { status: 500 });

async function begin(setUp: ConversationSetUp = {}) {
  const kit = startConversation(server, seen, { flows: organizerFlows, spaces: LIST, loadable: [A, B], ...setUp });
  await kit.opened();
  kit.runTimers();
  return kit;
}

/** Lists the spaces with "merge" and picks the ones named. */
async function picking(kit: Awaited<ReturnType<typeof begin>>, ...picks: Space[]) {
  await kit.controller.send('merge');
  for (const pick of picks) kit.controller.toggleMergeSelection(LIST.find((s) => s.id === pick.id)!);
}

const said = (kit: Awaited<ReturnType<typeof begin>>) => lines(kit.controller.conversation).at(-1);
const createBodies = () => seen.filter((r) => r.method === 'POST' && new URL(r.url).pathname.endsWith('/spaces')).map((r) => JSON.parse(r.body));

describe('merging spaces', () => {
  it('merges the picked spaces into a named new one, each address once, and opens it three seconds later', async () => {
    createAnswers(created);
    const kit = await begin();
    await kit.controller.send('merge');
    expect(kit.newCalls()).toEqual(['GET /spaces/user/u1']);
    expect(seen.at(-1)?.url).toContain('page=1&limit=100&viewMode=all');
    const list = kit.controller.conversation.messages.at(-1);
    expect(list?.content).toBe(
      'Great! I found 3 spaces in your account. Select the spaces you want to merge together. You need to pick at least 2 spaces:',
    );
    expect(list?.availableSpaces).toEqual(LIST);
    expect(kit.controller.conversation.state).toBe(OrganizerState.SELECTING_SPACES_TO_MERGE);

    kit.controller.toggleMergeSelection(LIST[0]);
    expect(said(kit)).toBe('bot: Added "A" to merge selection! You now have 1 spaces selected. Select at least one more space to merge.');
    kit.controller.toggleMergeSelection(LIST[1]);
    expect(said(kit)).toBe(
      'bot: Added "B" to merge selection! You now have 2 spaces selected. Type "confirm merge" when ready, or select more spaces.',
    );
    await kit.controller.send('confirm merge');
    expect(said(kit)).toBe("bot: Great! You've selected 2 spaces to merge. What would you like to name the new merged space?");
    await kit.controller.send('Deep');
    expect(said(kit)).toBe(
      'bot: ' +
        [
          "Perfect! I'll merge these 2 spaces:",
          '• A, B',
          '',
          'Into a new space called "Deep" with approximately 4 resources.',
          '',
          'Type "yes" to confirm or "no" to cancel.',
        ].join('\n'),
    );
    kit.newCalls();
    await kit.controller.send('Yes');
    expect(kit.newCalls()).toEqual(['GET /spaces/a', 'GET /spaces/b', 'POST /spaces']);
    expect(createBodies()).toEqual([
      {
        userId: 'u1',
        title: 'Deep',
        description: 'Merged from: A, B',
        resources: [
          { title: 'A 0', url: 'x.com/1' },
          { title: 'B 1', url: 'y.com' },
        ],
      },
    ]);
    expect(lines(kit.controller.conversation).slice(-2)).toEqual([
      'bot: 🚀 Merging 2 spaces into "Deep"...',
      'bot: ' +
        [
          '🎉 Success! Created "Deep" with 2 unique resources from 2 spaces!',
          '',
          '📝 Note: Your original spaces are still intact. You can delete them manually if needed.',
          '',
          'Redirecting you to your new merged space...',
        ].join('\n'),
    ]);
    expect(kit.controller.conversation).toMatchObject({ state: OrganizerState.GREETING, mergeSelection: [] });
    expect(kit.effects.navigate).not.toHaveBeenCalled();
    expect(kit.runTimers()).toEqual([3000]);
    expect(kit.effects.navigate).toHaveBeenCalledWith('/open-space/merged-1');
    expect(kit.store.getState().spaces.currentSpace?.id).not.toBe('a');
  });

  it.each<[string, ConversationSetUp]>([
    ['a user with one space', { spaces: [listed(A)] }],
    ['a listing that fails', { spacesFail: true }],
  ])('refuses %s and leaves the state as it was', async (_, setUp) => {
    const kit = await begin(setUp);
    kit.controller.update({ state: OrganizerState.READY_TO_CREATE });
    await kit.controller.send('merge spaces');
    expect(said(kit)).toBe(
      'bot: You need at least 2 spaces to merge them together. You currently have less than 2 spaces. Would you like to create a new space instead?',
    );
    expect(kit.controller.conversation.state).toBe(OrganizerState.READY_TO_CREATE);
  });

  it.each<[string, string, string, Partial<{ state: OrganizerState; spaceName: string }>]>([
    ['"NO" cancels and empties the selection', 'NO', "Merge cancelled. You can start over by saying 'merge spaces' again.", { state: OrganizerState.GREETING }],
    ['"y" is a name', 'y', 'Into a new space called "y" with approximately 4 resources.', { state: OrganizerState.CONFIRMING_MERGE, spaceName: 'y' }],
  ])('%s', async (_, answer, text, after) => {
    const kit = await begin();
    await picking(kit, A, B);
    await kit.controller.send('confirm merge');
    await kit.controller.send(answer);
    expect(said(kit)).toContain(text);
    expect(kit.controller.conversation).toMatchObject(after);
    expect(kit.controller.conversation.mergeSelection).toHaveLength(answer === 'NO' ? 0 : 2);
  });

  it('takes a second name in place of the first, and "yes" without a name as "Merged Space"', async () => {
    createAnswers(created);
    const kit = await begin();
    await picking(kit, A, B);
    await kit.controller.send('confirm merge');
    await kit.controller.send('First');
    await kit.controller.send('Second');
    expect(said(kit)).toContain('Into a new space called "Second"');
    kit.controller.update({ spaceName: '' });
    await kit.controller.send('yes');
    expect(createBodies()[0]).toMatchObject({ title: 'Merged Space' });
  });

  it('asks for two picks before naming, and says so when the last pick is taken back', async () => {
    const kit = await begin();
    await picking(kit, A);
    await kit.controller.send('confirm merge');
    expect(said(kit)).toBe(
      'bot: Please select spaces from the list above by clicking on them. You currently have 1 selected. You need at least 2 spaces to merge.',
    );
    kit.controller.toggleMergeSelection(LIST[0]);
    expect(said(kit)).toBe('bot: Removed "A" from selection. Select at least 2 spaces to merge.');
    expect(kit.controller.conversation.state).toBe(OrganizerState.SELECTING_SPACES_TO_MERGE);
  });

  it('keeps the selection when the merged space cannot be created, so confirming again works', async () => {
    createAnswers(fails, created);
    const kit = await begin();
    await picking(kit, A, B);
    await kit.controller.send('confirm merge');
    await kit.controller.send('yes');
    expect(said(kit)).toBe('bot: 😔 Sorry, something went wrong while merging your spaces. Please try again!');
    expect(kit.controller.conversation.state).toBe(OrganizerState.SELECTING_SPACES_TO_MERGE);
    expect(kit.controller.conversation.mergeSelection.map((s) => s.id)).toEqual(['a', 'b']);
    await kit.controller.send('confirm merge');
    await kit.controller.send('yes');
    expect(said(kit)).toContain('🎉 Success! Created "Merged Space" with 2 unique resources from 2 spaces!');
  });

  it("fails the merge when a picked space's links cannot be read, creating nothing", async () => {
    const kit = await begin({ loadable: [A] });
    await picking(kit, A, B);
    await kit.controller.send('confirm merge');
    await kit.controller.send('yes');
    expect(said(kit)).toBe('bot: 😔 Sorry, something went wrong while merging your spaces. Please try again!');
    expect(createBodies()).toEqual([]);
  });
});
