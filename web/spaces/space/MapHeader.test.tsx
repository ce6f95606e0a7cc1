import { act, renderHook, screen, waitFor, within } from '@testing-library/react';
import type { ReactNode } from 'react';
import toast from 'react-hot-toast';
import { Provider } from 'react-redux';
import { makeStore } from '../../app/store';
import { openExternalUrl } from '../../foundation/opener';
import type { Resource } from '../../foundation/records';
import { renderWithProviders } from '../../test/renderWithProviders';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { MapHeader, type MapHeaderProps } from './MapHeader';
import { useResourceTitleEdit } from './useResourceTitleEdit';

vi.mock('../../foundation/auth/sdk', () => ({
  getSessionToken: async () => 'session-1',
  useUser: () => ({ user: undefined, isUserLoading: false }),
}));
vi.mock('../../foundation/opener', () => ({ openExternalUrl: vi.fn(async () => undefined) }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }) }));

const { server, seen } = setUpServiceMocks();

function header(extra: Partial<MapHeaderProps> = {}) {
  const props: MapHeaderProps = {
    currentView: 'resource',
    spaceId: 's1',
    spaceName: 'Space One',
    contentTitle: null,
    contentLink: null,
    onViewTypeChange: vi.fn(),
    onEdit: vi.fn(),
    isPublic: false,
    onResourceViewModeChange: vi.fn(),
    onSelectModeToggle: vi.fn(),
    resourceSortOption: 'date-desc',
    onResourceSortOptionChange: vi.fn(),
    setOpenResourceSideBar: vi.fn(),
    ...extra,
  };
  return { ...renderWithProviders(<MapHeader {...props} />), props };
}

describe('the home form', () => {
  it('toggles select mode, and offers none on a public page', async () => {
    const { user, props, rerender } = header();
    expect(screen.getByRole('heading', { name: 'Space One' })).toHaveClass('map-header-home-title');
    await user.click(screen.getByRole('button', { name: 'Select' }));
    expect(props.onSelectModeToggle).toHaveBeenCalled();
    rerender(<MapHeader {...props} selectMode />);
    expect(screen.getByRole('button', { name: 'Cancel' })).toBeInTheDocument();
    rerender(<MapHeader {...props} isPublic spaceName={null} />);
    expect(screen.queryByRole('button', { name: /Select|Cancel/ })).toBeNull();
    expect(screen.getByRole('heading', { name: 'Space' })).toBeInTheDocument();
  });

  it('switches the view only to the other mode and opens the sidebar from its menu button', async () => {
    const { user, props } = header();
    await user.click(screen.getByRole('button', { name: 'Grid view' }));
    expect(props.onResourceViewModeChange).not.toHaveBeenCalled();
    await user.click(screen.getByRole('button', { name: 'List view' }));
    expect(props.onResourceViewModeChange).toHaveBeenCalledWith('list');
    await user.click(screen.getByRole('button', { name: 'menu' }));
    expect(props.setOpenResourceSideBar).toHaveBeenCalledWith(true);
  });

  it('sorts by the four options in their order', async () => {
    const { user, props } = header({ resourceSortOption: 'title-asc' });
    await user.click(screen.getByRole('button', { name: 'Sort: Title (A–Z)' }));
    const options = screen.getAllByRole('menuitem').map((item) => item.textContent);
    expect(options).toEqual(['Date (newest first)', 'Date (oldest first)', 'Title (A–Z)', 'Title (Z–A)']);
    await user.click(screen.getByRole('menuitem', { name: 'Date (oldest first)' }));
    expect(props.onResourceSortOptionChange).toHaveBeenCalledWith('date-asc');
    await waitFor(() => expect(screen.queryByRole('menu')).toBeNull());
  });
});

describe('the workspace form', () => {
  const open = { currentView: 'mindmap', contentTitle: 'A long resource title', contentLink: 'https://blog.example.org/a' } as const;

  it('goes back home by the breadcrumb and shows the title whole as its tooltip', async () => {
    const { user, props } = header(open);
    expect(screen.getByText('A long resource title')).toHaveAttribute('title', 'A long resource title');
    await user.click(screen.getByTitle('Back to Home'));
    expect(props.onViewTypeChange).toHaveBeenCalledWith('resource');
    expect(screen.queryByRole('button', { name: 'Delete resource' })).toBeNull();
  });

  it('copies and opens the link', async () => {
    const { user } = header(open);
    const writeText = vi.spyOn(navigator.clipboard, 'writeText');
    await user.click(screen.getByRole('button', { name: 'Copy link' }));
    expect(writeText).toHaveBeenCalledWith('https://blog.example.org/a');
    expect(toast.success).toHaveBeenCalledWith('Link copied to clipboard');
    writeText.mockRejectedValueOnce(new Error('denied'));
    await user.click(screen.getByRole('button', { name: 'Copy link' }));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Failed to copy link'));
    await user.click(screen.getByRole('button', { name: 'Open in new tab' }));
    expect(openExternalUrl).toHaveBeenCalledWith('https://blog.example.org/a');
  });

  it('deletes only after asking', async () => {
    const onDeleteResource = vi.fn();
    const { user } = header({ ...open, onDeleteResource });
    await user.click(screen.getByRole('button', { name: 'Delete resource' }));
    const dialog = screen.getByRole('dialog', { name: 'Delete Resource' });
    await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    expect(onDeleteResource).not.toHaveBeenCalled();
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await user.click(screen.getByRole('button', { name: 'Delete resource' }));
    await user.click(within(screen.getByRole('dialog', { name: 'Delete Resource' })).getByRole('button', { name: 'Delete' }));
    expect(onDeleteResource).toHaveBeenCalledTimes(1);
  });

  it('edits the title in a form that saves on Enter and cancels on Escape', async () => {
    const onSaveResourceTitle = vi.fn();
    const onCancelResourceTitle = vi.fn();
    const { user } = header({ ...open, isEditingResourceTitle: true, resourceTitleEditValue: 'Draft', onSaveResourceTitle, onCancelResourceTitle });
    const input = screen.getByRole('textbox', { name: 'Edit resource title' });
    expect(input).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(onSaveResourceTitle).toHaveBeenCalledTimes(1);
    await user.keyboard('{Escape}');
    expect(onCancelResourceTitle).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('button', { name: 'Save title' })).toBeInTheDocument();
  });
});

describe('the title edit of the open resource', () => {
  const resource: Resource = { id: 'r1', link: 'https://blog.example.org/a', title: 'Old title' };

  function editHook(allowed: boolean) {
    const store = makeStore();
    const wrapper = ({ children }: { children: ReactNode }) => <Provider store={store}>{children}</Provider>;
    return { store, ...renderHook(() => useResourceTitleEdit(resource, allowed), { wrapper }) };
  }

  it('follows the title until an edit starts, and sends a changed title trimmed', async () => {
    server.use(http.put(serviceUrl('resources/r1'), () => HttpResponse.json({ ...resource, title: 'New title' })));
    const { result, store } = editHook(true);
    expect(result.current).toMatchObject({ isEditing: false, value: 'Old title' });
    act(() => result.current.start());
    act(() => result.current.change('  New title '));
    await act(() => result.current.save());
    expect(JSON.parse(seen[0].body)).toEqual({ title: 'New title' });
    expect(store.getState().resources.currentResource?.title).toBe('New title');
    expect(toast.success).toHaveBeenCalledWith('Title updated');
    expect(result.current.isEditing).toBe(false);
  });

  it.each([
    ['an unchanged title', ' Old title '],
    ['a blank title', '   '],
  ])('sends nothing for %s', async (_label, text) => {
    const { result } = editHook(true);
    act(() => result.current.start());
    act(() => result.current.change(text));
    await act(() => result.current.save());
    expect(seen).toHaveLength(0);
    expect(result.current).toMatchObject({ isEditing: false, value: 'Old title' });
  });

  it('says so when the service refuses, and never starts for a viewer who may not edit', async () => {
    server.use(http.put(serviceUrl('resources/r1'), () => HttpResponse.json({ error: 'no' }, { status: 403 })));
    const { result } = editHook(true);
    act(() => result.current.start());
    act(() => result.current.change('Other'));
    await act(() => result.current.save());
    expect(toast.error).toHaveBeenCalledWith('Failed to update title');
    const viewer = editHook(false);
    act(() => viewer.result.current.start());
    expect(viewer.result.current.isEditing).toBe(false);
  });
});
