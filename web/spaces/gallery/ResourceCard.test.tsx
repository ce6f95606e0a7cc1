import { screen, waitFor, within } from '@testing-library/react';
import toast from 'react-hot-toast';
import { makeStore } from '../../app/store';
import type { AutoAnalyzeStatus, Resource } from '../../foundation/records';
import { renderWithProviders } from '../../test/renderWithProviders';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { buildPreviewMetadata } from './previewMetadata';
import { ResourceCard, type ResourceCardProps } from './ResourceCard';
import { ResourceListItem } from './ResourceListItem';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: async () => 'session-1' }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }) }));
vi.mock('react-social-media-embed', () => ({ XEmbed: () => null, LinkedInEmbed: () => null, YouTubeEmbed: () => null }));

const { server, seen } = setUpServiceMocks();

const page: Resource = {
  id: 'r1',
  link: 'https://blog.example.org/post',
  title: 'A post',
  learningCounts: { New: 3, Learned: 1 },
  metadata: { upload_date: '20250105' },
};

function handlers(resource: Resource, extra: Partial<ResourceCardProps> = {}): ResourceCardProps {
  return {
    resource,
    previewMetadata: buildPreviewMetadata(resource),
    onDelete: vi.fn(),
    setViewType: vi.fn(),
    setSelectedLink: vi.fn(),
    onResourceSelect: vi.fn(),
    isPublic: false,
    selectMode: false,
    isSelected: false,
    onToggleSelect: vi.fn(),
    onPlaylistSelect: vi.fn(),
    ...extra,
  };
}

function renderCard(resource: Resource, extra: Partial<ResourceCardProps> = {}, status?: AutoAnalyzeStatus) {
  const store = makeStore();
  if (status) store.dispatch({ type: 'autoAnalyze/updateStatus', payload: { resourceId: resource.id, status, progress: 0 } });
  const props = handlers(resource, extra);
  return { ...renderWithProviders(<ResourceCard {...props} />, { store }), props, store };
}

describe('the main button', () => {
  it.each([
    ['pending', 'Queued', true],
    ['analyzing', 'Analyzing…', true],
    ['analyzed', 'View Insights', false],
    ['failed', 'Analysis Failed', false],
    ['quota_skipped', 'Deep Dive', false],
    [undefined, 'Deep Dive', false],
  ] as const)('reads for the status %s "%s"', (status, label, spinning) => {
    const { container } = renderCard(page, {}, status);
    const button = screen.getByRole('button', { name: label });
    expect(button).toHaveClass('create-button', 'resource-button');
    expect(button.classList.contains('resource-button--analyzed')).toBe(status === 'analyzed');
    expect(container.querySelector('.resource-button-spinner') !== null).toBe(spinning);
  });

  it('opens the resource: the host first, then the link, the store and the view', async () => {
    const order: string[] = [];
    const { user, store } = renderCard(page, {
      onResourceSelect: (id) => order.push(`select ${id}`),
      setSelectedLink: (link) => order.push(`link ${link}`),
      setViewType: (view) => order.push(`view ${view} ${store.getState().resources.currentResource?.id}`),
    });
    await user.click(screen.getByRole('button', { name: 'Deep Dive' }));
    expect(order).toEqual(['select r1', `link ${page.link}`, 'view mindmap r1']);
  });
});

describe('the card', () => {
  it('shows its date, its learning progress and nothing at all without a link', () => {
    const { unmount } = renderCard(page);
    expect(screen.getByText('Jan 5, 2025', { selector: '.resource-card-date' })).toBeInTheDocument();
    expect(screen.getByText('1/4 learned')).toBeInTheDocument();
    unmount();
    const { container } = renderCard({ ...page, link: '' });
    expect(container).toBeEmptyDOMElement();
  });

  it('hides learning progress on public pages and keeps only Copy in the menu', async () => {
    const { user } = renderCard(page, { isPublic: true });
    expect(screen.queryByText('1/4 learned')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'More options' }));
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual(['Copy']);
  });

  it('toggles its selection from anywhere on it in select mode, by keyboard too', async () => {
    const onToggleSelect = vi.fn();
    const { user, props } = renderCard(page, { selectMode: true, onToggleSelect });
    await user.click(screen.getByRole('button', { name: 'Deep Dive' }));
    expect(props.setViewType).not.toHaveBeenCalled();
    screen.getByRole('button', { name: 'Select' }).focus();
    await user.keyboard('{Enter}');
    await user.keyboard(' ');
    expect(onToggleSelect).toHaveBeenCalledTimes(3);
  });

  it('keeps the editor open for a blank title and sends a changed one trimmed', async () => {
    server.use(http.put(serviceUrl('resources/r1'), () => HttpResponse.json({ ...page, title: 'Better' })));
    const { user } = renderCard(page);
    await user.click(screen.getByRole('button', { name: 'More options' }));
    await user.click(screen.getByRole('menuitem', { name: 'Rename' }));
    const input = await screen.findByRole('textbox', { name: 'Resource title' });
    expect(input).toHaveFocus();
    await user.clear(input);
    await user.type(input, '   {Enter}');
    expect(toast.error).toHaveBeenCalledWith('Title cannot be empty');
    expect(input).toBeInTheDocument();
    expect(seen).toHaveLength(0);

    await user.type(input, ' Better {Enter}');
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith('Resource updated successfully'));
    expect(JSON.parse(seen[0].body)).toEqual({ title: 'Better' });
    expect(screen.queryByRole('textbox', { name: 'Resource title' })).toBeNull();
  });

  it('asks before deleting and hands the deletion to the gallery', async () => {
    const onDelete = vi.fn();
    const { user } = renderCard(page, { onDelete });
    await user.click(screen.getByRole('button', { name: 'More options' }));
    await user.click(screen.getByRole('menuitem', { name: 'Delete' }));
    const dialog = await screen.findByRole('dialog', { name: 'Confirm: Delete Resource' });
    expect(dialog).toHaveTextContent('Are you sure you want to delete "A post"?');
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
    expect(onDelete).toHaveBeenCalledWith('r1');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it('filters by a playlist chip without opening the resource', async () => {
    const onPlaylistSelect = vi.fn();
    const { user, props } = renderCard({ ...page, playlists: [{ id: 'p1', name: 'Picks' }] }, { onPlaylistSelect });
    await user.click(screen.getByRole('button', { name: 'Filter by playlist Picks' }));
    expect(onPlaylistSelect).toHaveBeenCalledWith('p1');
    expect(props.setViewType).not.toHaveBeenCalled();
  });
});

describe('a list row', () => {
  it('numbers itself and reads 0 mins and a dash without a duration or a date', () => {
    const bare: Resource = { id: 'r2', link: 'https://blog.example.org/x', title: 'https://blog.example.org/x', resourceType: 'webpage' };
    renderWithProviders(<ResourceListItem {...handlers(bare)} index={7} />);
    expect(screen.getByText('#7')).toBeInTheDocument();
    expect(screen.getByText('0 mins')).toBeInTheDocument();
    expect(screen.getByText('—')).toBeInTheDocument();
    expect(screen.getByText('No learning progress yet')).toBeInTheDocument();
    expect(screen.getByText(bare.title!)).toHaveClass('linktitle');
    expect(document.querySelector('.resource-type-tag')).toHaveClass('webpage');
  });

  it('shows whole minutes of the duration', () => {
    renderWithProviders(<ResourceListItem {...handlers({ ...page, metadata: { duration: 1145 } })} index={1} />);
    expect(screen.getByText('19 mins')).toBeInTheDocument();
    expect(screen.getByText('A post')).toHaveClass('title');
  });
});
