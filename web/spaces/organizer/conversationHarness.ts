import { combineReducers, type UnknownAction } from '@reduxjs/toolkit';
import type { SetupServer } from 'msw/node';
import { vi } from 'vitest';
import type { Space, UserProfile } from '../../foundation/records';
import {
  autoAnalyzeReducer,
  configureAppStore,
  memoryReducer,
  resourceReducer,
  setCurrentSpace,
  spacesReducer,
  userReducer,
  type FoundationState,
} from '../../foundation/store';
import { HttpResponse, delay, http, serviceUrl, type SeenRequest } from '../../test/serviceMocks';
import { OrganizerController } from './controller';
import { fetchSpace, type OrganizerEffects } from './effects';
import type { OrganizerFlows, OrganizerOptions } from './flows';
import type { Conversation } from './types';

// Runs Pebbleton's conversation without React: a real store, the service
// mocked, and the clock, the ids, the timers and the router as test doubles.

export const ADA: UserProfile = { id: 'u1', email: 'ada@brambleworth.test', name: 'Ada' };

export const space = (id: string, title: string, links: string[] = []): Space => ({
  id,
  title,
  resources: links.map((link, i) => ({ id: `${id}-r${i}`, link, title: `${title} ${i}` })),
});

export interface ChatScript {
  /** The classifier's answer per message; "chat" (no command) for any other. */
  intents?: Record<string, string>;
  /** The stream reply's data payloads, in order; a string goes as it is, anything else as JSON. */
  reply?: unknown[];
  /** Holds the stream reply until the returned promise's release is called. */
  holdReply?: boolean;
}

export interface ConversationSetUp {
  /** The searchable spaces, answered by the list call. */
  spaces?: Space[];
  /** The list call fails. */
  spacesFail?: boolean;
  currentSpace?: Space;
  signedOut?: boolean;
  options?: Partial<OrganizerOptions>;
  flows?: Partial<OrganizerFlows>;
  chat?: ChatScript;
  /** Spaces the plain space call answers with (by id); 404 for others. */
  loadable?: Space[];
  /** Whether a probed link answers; every link does unless told. */
  probe?: (address: string) => Promise<boolean>;
  subscribeToProgress?: OrganizerEffects['subscribeToProgress'];
}

/** A store of the keys the organizer reads and writes. */
export function makeOrganizerStore(preloadedState?: Partial<FoundationState>) {
  const reducer = combineReducers({
    user: userReducer,
    spaces: spacesReducer,
    resources: resourceReducer,
    autoAnalyze: autoAnalyzeReducer,
    memory: memoryReducer,
  });
  return configureAppStore(reducer, preloadedState);
}

const streamBody = (payloads: unknown[]) =>
  payloads.map((p) => `data: ${typeof p === 'string' ? p : JSON.stringify(p)}\n`).join('');

export function startConversation(server: SetupServer, seen: SeenRequest[], setUp: ConversationSetUp = {}) {
  const { spaces = [], chat = {}, loadable = [] } = setUp;
  let release: () => void = () => {};
  const held = new Promise<void>((resolve) => {
    release = resolve;
  });
  server.use(
    http.get(serviceUrl('/spaces/user/:userId'), () =>
      setUp.spacesFail ? HttpResponse.json({ error: 'down' }, { status: 500 }) : HttpResponse.json(spaces),
    ),
    http.get(serviceUrl('/spaces/:spaceId'), ({ params }) => {
      const found = loadable.find((s) => s.id === params.spaceId);
      return found ? HttpResponse.json(found) : HttpResponse.json({ error: 'Space not found' }, { status: 404 });
    }),
    http.post(serviceUrl('/chat/classify'), async ({ request }) => {
      const { message } = (await request.json()) as { message: string };
      return HttpResponse.json({ success: true, data: { intent: chat.intents?.[message] ?? 'chat' } });
    }),
    http.post(serviceUrl('/chat/stream'), async () => {
      if (chat.holdReply) await held;
      await delay(0);
      return new HttpResponse(streamBody(chat.reply ?? [{ token: 'Happy ' }, { token: 'to help!' }, '[DONE]']));
    }),
  );

  const store = makeOrganizerStore(setUp.signedOut ? {} : { user: { currentUser: ADA, isLoading: false, error: null } });
  if (setUp.currentSpace) store.dispatch(setCurrentSpace(setUp.currentSpace));
  const actions: string[] = [];
  const timers: { run: () => void; ms: number }[] = [];
  let ids = 0;
  const effects: OrganizerEffects = {
    store: {
      getState: store.getState,
      subscribe: store.subscribe,
      dispatch: ((action: UnknownAction) => {
        if (typeof action === 'object') actions.push(action.type);
        return store.dispatch(action);
      }) as typeof store.dispatch,
    },
    getSpace: fetchSpace,
    navigate: vi.fn(),
    close: vi.fn(),
    dismiss: vi.fn(),
    probe: setUp.probe ?? (async () => true),
    // Streams that never open: a test that follows the analyses passes its own.
    subscribeToProgress: setUp.subscribeToProgress ?? (() => new Promise<() => void>(() => {})),
    setTimeout: (run, ms) => {
      timers.push({ run, ms });
    },
    now: () => new Date(0),
    makeId: () => `m${(ids += 1)}`,
  };
  const options: OrganizerOptions = { isCreateSpaceMode: false, isAddPlaylistMode: false, ...setUp.options };
  const controller = new OrganizerController(options, effects, setUp.flows);
  const stop = controller.start();

  /** The service calls made since the last look, as "METHOD /path". */
  let looked = 0;
  const newCalls = () => {
    const calls = seen.slice(looked).map((r) => `${r.method} ${new URL(r.url).pathname.replace('/api/v1', '')}`);
    looked = seen.length;
    return calls;
  };

  return {
    controller,
    store,
    effects,
    actions,
    stop,
    releaseReply: () => release(),
    /** Runs the timers set so far, in order, and returns their delays. */
    runTimers: () =>
      timers.splice(0).map(({ run, ms }) => {
        run();
        return ms;
      }),
    newCalls,
    /** Waits for the opening message, then forgets the calls made so far. */
    async opened(): Promise<Conversation> {
      await vi.waitFor(() => {
        if (!controller.conversation.opened) throw new Error('not opened yet');
      });
      newCalls();
      return controller.conversation;
    },
  };
}

/** The messages as "type: text" lines. */
export const lines = (conversation: Conversation, from = 0) =>
  conversation.messages.slice(from).map((m) => `${m.type}: ${m.content}`);
