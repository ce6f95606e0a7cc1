import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import toast from 'react-hot-toast';
import { Route, Routes, useLocation } from 'react-router';
import type { Space } from '../../foundation/records';
import { renderWithProviders } from '../../test/renderWithProviders';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { isEditorLinkAccessible } from './linkProbe';
import { SpaceEditor } from './SpaceEditor';
import { PROBE_DELAY_MS } from './useEditorRows';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: async () => 'session-1' }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }) }));
vi.mock('./linkProbe', () => ({ isEditorLinkAccessible: vi.fn() }));

const { server, seen } = setUpServiceMocks();
const probe = vi.mocked(isEditorLinkAccessible);

/** Links on this list answer the probe; every other one fails, as a closed port would. */
let reachable = new Set<string>();
beforeEach(() => {
  reachable = new Set(['http://127.0.0.1:4000/new', 'https://example.com/x']);
  probe.mockImplementation(async (url) => url.includes('youtube.com') || reachable.has(url.startsWith('http') ? url : `https://${url}`));
});
afterEach(() => vi.useRealTimers());
// jsdom lays nothing out and has no element scrolling.
beforeAll(() => {
  Element.prototype.scrollTo = vi.fn();
});

const space: Space = {
  id: 's1',
  title: 'Space One',
  user: { id: 'u1', name: 'Owner' },
  resources: [
    { id: 'r1', link: 'http://127.0.0.1:9/old', title: 'Old page' },
    { id: 'r2', link: 'https://www.youtube.com/watch?v=dQw4w9WgXcQ', title: 'A video' },
  ],
};

function Where() {
  return <output data-testid="where">{useLocation().pathname}</output>;
}

function editor(userSpace: Space = space, user = userEvent.setup()) {
  const props = { onDiscover: vi.fn(), onCancel: vi.fn() };
  const view = renderWithProviders(
    <Routes>
      <Route path="*" element={<><SpaceEditor userSpace={userSpace} {...props} /><Where /></>} />
    </Routes>,
    { route: '/open-space/s1' },
  );
  return { ...view, user, props };
}

const addressField = (n: number) => screen.getByRole('textbox', { name: `Address of link ${n}` });
const saveButton = () => screen.getByRole('button', { name: 'Save' });
const puts = () => seen.filter((r) => r.method === 'PUT').map((r) => JSON.parse(r.body) as unknown);

function answerPuts() {
  server.use(
    http.put(serviceUrl('/spaces/s1'), async ({ request }) => {
      const body = (await request.json()) as { title?: string; resources?: { title: string; url: string }[] };
      return HttpResponse.json({
        ...space,
        ...(body.title ? { title: body.title } : {}),
        ...(body.resources ? { resources: body.resources.map((r, i) => ({ id: `n${i}`, link: r.url, title: r.title })) } : {}),
      });
    }),
  );
}

async function settled() {
  await waitFor(() => expect(saveButton()).toBeEnabled());
}

describe('checking rows', () => {
  it('probes no sooner than half a second after a check', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: false });
    editor(space, userEvent.setup({ advanceTimers: (ms) => vi.advanceTimersByTime(ms) }));
    expect(within(screen.getAllByRole('textbox', { name: /Address/ })[0].parentElement!).getByText('⋯')).toBeInTheDocument();
    await act(() => vi.advanceTimersByTimeAsync(PROBE_DELAY_MS - 1));
    expect(probe).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(probe.mock.calls.map(([url]) => url)).toEqual(['http://127.0.0.1:9/old', 'https://www.youtube.com/watch?v=dQw4w9WgXcQ']);
  });

  it('marks the second of two addresses of one video and refuses to save', async () => {
    const { user } = editor();
    await settled();
    await user.clear(addressField(1));
    await user.type(addressField(1), 'https://youtu.be/dQw4w9WgXcQ');
    const rows = screen.getAllByText('This URL already exists');
    expect(rows).toHaveLength(1);
    expect(rows[0].closest('.content-link-row')).toHaveAttribute('data-row', '1');
    await user.click(saveButton());
    expect(toast.error).toHaveBeenCalledWith('Please fix duplicate URL before saving');
    expect(seen).toHaveLength(0);
  });

  it('marks links green or red once probed, and offers no bin for a single row', async () => {
    const { user } = editor();
    await settled();
    expect(addressField(1)).toHaveClass('invalid');
    expect(addressField(2)).toHaveClass('valid');
    expect(screen.getAllByTitle('Remove resource')).toHaveLength(2);
    await user.click(screen.getAllByTitle('Remove resource')[0]);
    expect(screen.queryByTitle('Remove resource')).toBeNull();
  });

  it('ignores a late answer for a row that was removed', async () => {
    let answerFirst: (value: boolean) => void = () => undefined;
    probe.mockImplementationOnce(() => new Promise((resolve) => (answerFirst = resolve)));
    const { user } = editor();
    await waitFor(() => expect(probe).toHaveBeenCalledWith('http://127.0.0.1:9/old'));
    await user.click(screen.getAllByTitle('Remove resource')[0]);
    await user.click(screen.getByRole('button', { name: '+ Add more links' }));
    await user.type(addressField(1), 'http://127.0.0.1:9/old');
    await settled();
    expect(addressField(1)).toHaveClass('invalid');
    act(() => answerFirst(true));
    await act(() => Promise.resolve());
    expect(addressField(1)).toHaveClass('invalid');
    expect(addressField(2)).toHaveClass('valid');
  });
});

describe('saving', () => {
  it.each<[string, (user: ReturnType<typeof userEvent.setup>) => Promise<void>, string]>([
    ['a blank row', async (user) => user.click(screen.getByRole('button', { name: '+ Add more links' })), 'Please fill in all resource links or remove empty rows'],
    [
      'a blank title',
      async (user) => user.clear(screen.getByRole('textbox', { name: 'Space name' })),
      'Please enter a title for your space',
    ],
  ])('stops at %s with its toast and sends nothing', async (_case, act, text) => {
    const { user } = editor();
    await settled();
    await act(user);
    await user.click(saveButton());
    expect(toast.error).toHaveBeenCalledWith(text);
    expect(seen).toHaveLength(0);
  });

  it('stops when no link is left to save', async () => {
    const lone: Space = { ...space, resources: [{ id: 'r1', link: 'http://127.0.0.1:9/old', title: 'Old' }] };
    const { user } = editor(lone);
    await settled();
    await user.clear(addressField(1));
    await user.type(addressField(1), 'http://127.0.0.1:9/other');
    await settled();
    await user.click(saveButton());
    expect(toast.error).toHaveBeenCalledWith('Please add at least one valid link');
    expect(seen).toHaveLength(0);
  });

  it('keeps unchanged links whatever their probe said, adds reachable new ones and leaves out unreachable ones', async () => {
    answerPuts();
    const { user, props } = editor();
    await settled();
    await user.click(screen.getByRole('button', { name: '+ Add more links' }));
    await user.type(addressField(1), 'http://127.0.0.1:9/gone');
    await user.click(screen.getByRole('button', { name: '+ Add more links' }));
    await user.type(addressField(1), 'http://127.0.0.1:4000/new');
    await settled();
    await user.click(saveButton());
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith('Update space successfully!'));
    expect(puts()).toEqual([
      {
        resources: [
          { title: 'http://127.0.0.1:4000/new', url: 'http://127.0.0.1:4000/new' },
          { title: 'Old page', url: 'http://127.0.0.1:9/old' },
          { title: 'A video', url: 'https://www.youtube.com/watch?v=dQw4w9WgXcQ' },
        ],
      },
    ]);
    expect(props.onDiscover).toHaveBeenCalledWith(['http://127.0.0.1:4000/new', 'http://127.0.0.1:9/old', 'https://www.youtube.com/watch?v=dQw4w9WgXcQ']);
    expect(screen.getByTestId('where')).toHaveTextContent('/open-space/s1');
  });

  it('sends one update for a title change alone', async () => {
    answerPuts();
    const { user } = editor();
    await settled();
    await user.type(screen.getByRole('textbox', { name: 'Space name' }), ' II');
    await user.click(saveButton());
    await waitFor(() => expect(toast.success).toHaveBeenCalled());
    expect(puts()).toEqual([{ title: 'Space One II' }]);
  });

  it('saves a link typed without a scheme with "https://" in front', async () => {
    answerPuts();
    const { user } = editor();
    await settled();
    await user.click(screen.getByRole('button', { name: '+ Add more links' }));
    await user.type(addressField(1), 'example.com/x');
    await settled();
    expect(probe).toHaveBeenCalledWith('example.com/x');
    await user.click(saveButton());
    await waitFor(() => expect(puts()).toHaveLength(1));
    expect(puts()[0]).toMatchObject({ resources: [{ title: 'https://example.com/x', url: 'https://example.com/x' }, {}, {}] });
  });

  it('keeps the form and what was typed when the service refuses', async () => {
    server.use(http.put(serviceUrl('/spaces/s1'), () => HttpResponse.json({ message: 'no' }, { status: 500 })));
    const { user, props } = editor();
    await settled();
    await user.type(screen.getByRole('textbox', { name: 'Space name' }), '!');
    await user.click(saveButton());
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to add links to space. Please try again.'));
    expect(screen.getByRole('textbox', { name: 'Space name' })).toHaveValue('Space One!');
    expect(props.onDiscover).not.toHaveBeenCalled();
  });
});

describe('closing and deleting', () => {
  it('closes at once without changes and asks with them', async () => {
    const { user, props } = editor();
    await user.click(screen.getByTitle('Cancel and close'));
    expect(props.onCancel).toHaveBeenCalledTimes(1);
    await user.type(screen.getByRole('textbox', { name: 'Space name' }), '!');
    await user.click(screen.getByTitle('Cancel and close'));
    expect(screen.getByText('You have unsaved changes. Are you sure you want to discard them?')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Continue Editing' }));
    expect(props.onCancel).toHaveBeenCalledTimes(1);
    await user.click(screen.getByTitle('Cancel and close'));
    await user.click(screen.getByRole('button', { name: 'Discard' }));
    expect(props.onCancel).toHaveBeenCalledTimes(2);
  });

  it('deletes the space after asking, and says so when the service refuses', async () => {
    server.use(http.delete(serviceUrl('/spaces/s1'), () => HttpResponse.json({ message: 'no' }, { status: 500 }), { once: true }));
    const { user } = editor();
    await user.click(screen.getByTitle('Delete space'));
    expect(screen.getByText('Are you sure you want to delete "Space One"? This action cannot be undone.')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to delete space. Please try again.'));
    server.use(http.delete(serviceUrl('/spaces/s1'), () => HttpResponse.json({ success: true })));
    await user.click(screen.getByTitle('Delete space'));
    await user.click(screen.getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(screen.getByTestId('where')).toHaveTextContent(/^\/$/));
    expect(toast.success).toHaveBeenCalledWith('Space deleted successfully!');
  });
});
