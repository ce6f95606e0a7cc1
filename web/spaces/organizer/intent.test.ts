import { makeOrganizerStore } from './conversationHarness';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { OrganizerCommand } from './commands';
import { detectIntent } from './intent';

const { server, seen } = setUpServiceMocks();

const classifierCalls = () => seen.filter((r) => r.url.endsWith('/chat/classify'));

type Classifier = { intent?: unknown } | { status: number };

function classifier(answer: Classifier) {
  server.use(
    http.post(serviceUrl('/chat/classify'), () =>
      'status' in answer
        ? HttpResponse.json({ error: 'no' }, { status: answer.status })
        : HttpResponse.json({ success: true, data: { intent: answer.intent } }),
    ),
  );
}

describe('detectIntent', () => {
  it.each([
    ['Cancel merge', OrganizerCommand.CANCEL_MERGE],
    ['confirm merge', OrganizerCommand.CONFIRM_MERGE],
    ['merged notes', OrganizerCommand.MERGE_SPACES],
    ['Research this topic', OrganizerCommand.SEARCH_SPACE],
    ['Helpful links', OrganizerCommand.HELP],
    ['please exit', OrganizerCommand.EXIT],
    ['/new X', OrganizerCommand.CREATE_NEW_SPACE],
    ['rename to X', OrganizerCommand.RENAME_SPACE],
    ['cancel', OrganizerCommand.CANCEL],
  ])('%j is %j by its keywords, without the classifier', async (text, command) => {
    expect(await detectIntent(text, makeOrganizerStore().dispatch)).toBe(command);
    expect(classifierCalls()).toHaveLength(0);
  });

  it.each<[string, Classifier, OrganizerCommand | null]>([
    ['put it in my space', { intent: 'add to space' }, OrganizerCommand.ADD_TO_SPACE],
    ['done', { intent: 'foo' }, null],
    ['Done', { status: 500 }, OrganizerCommand.CREATE_NEW_SPACE],
    ['done!', { status: 500 }, null],
    ['save', { intent: '' }, OrganizerCommand.CREATE_NEW_SPACE],
    ['create', {}, OrganizerCommand.CREATE_NEW_SPACE],
    ['Hello There', { intent: 'Add To Space' }, null],
  ])('%j with the classifier answering %j is %j', async (text, answer, command) => {
    classifier(answer);
    expect(await detectIntent(text, makeOrganizerStore().dispatch)).toBe(command);
    expect(classifierCalls()).toHaveLength(1);
    expect(JSON.parse(classifierCalls()[0].body)).toEqual({ agent: 'Pebbleton', message: text });
  });
});
