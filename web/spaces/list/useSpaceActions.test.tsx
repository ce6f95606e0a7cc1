import { act, screen } from '@testing-library/react';
import { useEffect } from 'react';
import toast from 'react-hot-toast';
import { useLocation } from 'react-router';
import type { Space } from '../../foundation/records';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { renderWithProviders } from '../../test/renderWithProviders';
import { space } from './spaceFixtures';
import { useSpaceActions, type SpaceActions, type SpaceActionsOptions } from './useSpaceActions';

vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));

const { server, seen } = setUpServiceMocks();

let actions: SpaceActions;
const keepActions = (latest: SpaceActions) => {
  actions = latest;
};

function Probe({ spaces, options }: { spaces: Space[]; options?: SpaceActionsOptions }) {
  const latest = useSpaceActions(spaces, options);
  useEffect(() => keepActions(latest), [latest]);
  return <output aria-label="path">{useLocation().pathname}</output>;
}

const listed = [space('s1', { title: 'One' }), space('s/2', { title: 'Two' })];

function renderProbe(options?: SpaceActionsOptions) {
  return renderWithProviders(<Probe spaces={listed} options={options} />, { route: '/spaces' });
}

afterEach(() => {
  vi.mocked(toast.success).mockClear();
  vi.mocked(toast.error).mockClear();
});

describe('useSpaceActions', () => {
  it('opens a listed space: stores it as the current space and goes to its page', () => {
    const { store } = renderProbe();
    act(() => actions.handleOpenSpace('s/2'));
    expect(screen.getByLabelText('path')).toHaveTextContent('/open-space/s%2F2');
    expect(store.getState().spaces.currentSpace).toEqual(listed[1]);
  });

  it('does nothing for an id the list does not hold', () => {
    const { store } = renderProbe();
    act(() => actions.handleOpenSpace('elsewhere'));
    expect(screen.getByLabelText('path')).toHaveTextContent('/spaces');
    expect(store.getState().spaces.currentSpace).toBeNull();
  });

  it('renames through the service and tells the caller of the new copy', async () => {
    server.use(http.put(serviceUrl('/spaces/s1'), async ({ request }) => HttpResponse.json({ id: 's1', ...((await request.json()) as object) })));
    const onRenamed = vi.fn();
    renderProbe({ onRenamed });
    await actions.handleRenameSpace('s1', 'Fresh');
    expect(JSON.parse(seen[0].body)).toEqual({ title: 'Fresh' });
    expect(toast.success).toHaveBeenCalledWith('Rename space title successfully!');
    expect(onRenamed).toHaveBeenCalledWith({ id: 's1', title: 'Fresh' });
  });

  it('deletes through the service and tells the caller', async () => {
    server.use(http.delete(serviceUrl('/spaces/s1'), () => HttpResponse.json({ success: true })));
    const onDeleted = vi.fn();
    renderProbe({ onDeleted });
    await actions.handleDeleteSpace('s1');
    expect(toast.success).toHaveBeenCalledWith('Delete space successfully!');
    expect(onDeleted).toHaveBeenCalledWith('s1');
  });

  it.each([
    ['rename', () => actions.handleRenameSpace('s1', 'X'), 'Failed to rename space. Please try again.'],
    ['delete', () => actions.handleDeleteSpace('s1'), 'Failed to delete space. Please try again.'],
  ])('reports a failed %s and tells the caller nothing', async (_case, act, message) => {
    server.use(
      http.put(serviceUrl('/spaces/s1'), () => HttpResponse.json({ error: 'no' }, { status: 403 })),
      http.delete(serviceUrl('/spaces/s1'), () => HttpResponse.json({ error: 'no' }, { status: 403 })),
    );
    const callbacks = { onRenamed: vi.fn(), onDeleted: vi.fn() };
    renderProbe(callbacks);
    await act();
    expect(toast.error).toHaveBeenCalledWith(message);
    expect(toast.success).not.toHaveBeenCalled();
    expect(callbacks.onRenamed).not.toHaveBeenCalled();
    expect(callbacks.onDeleted).not.toHaveBeenCalled();
  });
});
