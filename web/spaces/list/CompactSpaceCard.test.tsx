import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { RelevanceTier } from '../../foundation/ranking';
import type { Space } from '../../foundation/records';
import { CompactSpaceCard, type CompactSpaceCardProps } from './CompactSpaceCard';
import { sharedWith, space } from './spaceFixtures';

function renderCard(subject: Space, props: Partial<CompactSpaceCardProps> = {}) {
  const handlers = { onOpen: vi.fn(), onRename: vi.fn(), onDelete: vi.fn(), onToggleSelect: vi.fn() };
  const view = render(<CompactSpaceCard space={subject} {...handlers} {...props} />);
  return { ...handlers, ...view, user: userEvent.setup(), card: screen.getByRole('article') };
}

const invitee = { inviteEmail: 'a@b.co', invitationStatus: 'pending' as const };

describe('CompactSpaceCard', () => {
  it('shows the title, the date and the counts', () => {
    renderCard(space('s1', { title: 'Rust', updatedAt: '2026-03-05T12:00:00Z', resourceCount: 7, ...sharedWith([invitee, invitee]) }));
    expect(screen.getByRole('heading', { name: 'Rust' })).toBeInTheDocument();
    expect(screen.getByText('Mar 05, 2026')).toBeInTheDocument();
    expect(screen.getByLabelText('7 resources')).toBeInTheDocument();
    expect(screen.getByLabelText('3 people')).toBeInTheDocument();
  });

  it.each([
    ['the own count', { resourceCount: 4, sharedResourcesCount: 9 }, '4 resources', '1 people'],
    ['the shared count when the own is 0', { resourceCount: 0, sharedResourcesCount: 9, ...sharedWith([]) }, '9 resources', '1 people'],
    ['0 without either', {}, '0 resources', '1 people'],
  ])('counts %s', (_case, extra, resources, people) => {
    renderCard(space('s1', extra));
    expect(screen.getByLabelText(resources)).toBeInTheDocument();
    expect(screen.getByLabelText(people)).toBeInTheDocument();
  });

  it.each([undefined, '', 'not a date', '2026-02-31T99:00:00Z'])('renders without a date for updatedAt %j', (updatedAt) => {
    const { container } = renderCard(space('s1', { updatedAt }));
    expect(container.querySelector('.compact-space-card-date')).toBeNull();
    expect(screen.getByRole('heading', { name: 'Space s1' })).toBeInTheDocument();
  });

  it.each([
    ['high', 'On target'],
    ['medium', 'Related'],
    ['low', null],
    [undefined, null],
  ])('a %s tier shows the badge %j', (tier, text) => {
    const { container } = renderCard(space('s1'), { relevanceTier: tier as RelevanceTier | undefined });
    const badge = container.querySelector('.relevance-badge');
    expect(badge?.textContent ?? null).toBe(text);
    if (badge) expect(badge).toHaveClass(`relevance-badge--${tier}`);
  });

  it('opens on a click or Enter outside select mode', async () => {
    const { user, card, onOpen, onToggleSelect } = renderCard(space('s1'));
    await user.click(card);
    card.focus();
    await user.keyboard('{Enter}');
    expect(onOpen.mock.calls).toEqual([['s1'], ['s1']]);
    expect(onToggleSelect).not.toHaveBeenCalled();
  });

  it('toggles the selection in select mode, from the card or its check box, without opening', async () => {
    const { user, card, onOpen, onToggleSelect, rerender } = renderCard(space('s1'), { selectMode: true });
    expect(card).toHaveClass('compact-space-card--select-mode');
    await user.click(card);
    await user.click(screen.getByRole('checkbox', { name: 'Select' }));
    screen.getByRole('checkbox', { name: 'Select' }).focus();
    await user.keyboard(' ');
    expect(onToggleSelect.mock.calls).toEqual([['s1'], ['s1'], ['s1']]);
    expect(onOpen).not.toHaveBeenCalled();

    rerender(<CompactSpaceCard space={space('s1')} onOpen={onOpen} onRename={vi.fn()} onDelete={vi.fn()} selectMode isSelected />);
    expect(screen.getByRole('checkbox', { name: 'Deselect' })).toHaveAttribute('aria-checked', 'true');
    expect(screen.getByRole('article')).toHaveClass('compact-space-card--selected');
  });

  it('offers Rename and Delete, or only Unpin under a goal, and none of it opens the card', async () => {
    const onUnpin = vi.fn();
    const first = renderCard(space('s1'));
    await first.user.click(screen.getByRole('button', { name: 'Space actions' }));
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual(['Rename', 'Delete']);
    first.unmount();

    const { user, onOpen } = renderCard(space('s1'), { focusActions: { onUnpin } });
    await user.click(screen.getByRole('button', { name: 'Space actions' }));
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual(['Unpin']);
    await user.click(screen.getByRole('menuitem', { name: 'Unpin' }));
    expect(onUnpin).toHaveBeenCalledWith('s1');
    expect(onOpen).not.toHaveBeenCalled();
    expect(screen.queryByRole('menu')).toBeNull();
  });

  it('has no menu when asked to hide it', () => {
    renderCard(space('s1'), { hideMenu: true });
    expect(screen.queryByRole('button', { name: 'Space actions' })).toBeNull();
  });

  async function startRename(user: ReturnType<typeof userEvent.setup>) {
    await user.click(screen.getByRole('button', { name: 'Space actions' }));
    await user.click(screen.getByRole('menuitem', { name: 'Rename' }));
    return screen.findByRole('textbox', { name: 'Space title' });
  }

  it.each([
    ['a title equal once trimmed sends nothing', '  Same  ', null],
    ['a new title is sent trimmed', '  Fresh name ', 'Fresh name'],
  ])('%s', async (_case, typed, sent) => {
    const { user, onRename, onOpen } = renderCard(space('s1', { title: 'Same' }));
    const field = await startRename(user);
    expect(field).toHaveFocus();
    expect(screen.queryByRole('button', { name: 'Space actions' })).toBeNull();
    await user.clear(field);
    await user.type(field, `${typed}{Enter}`);
    expect(onRename.mock.calls).toEqual(sent === null ? [] : [['s1', sent]]);
    expect(screen.queryByRole('textbox')).toBeNull();
    expect(onOpen).not.toHaveBeenCalled();
  });

  it('keeps the typed text in the card after leaving edit mode without saving', async () => {
    const { user, onRename } = renderCard(space('s1', { title: 'Old' }));
    const field = await startRename(user);
    await user.type(field, ' draft');
    await user.click(screen.getByRole('button', { name: 'Cancel editing' }));
    expect(onRename).not.toHaveBeenCalled();
    expect(screen.getByRole('heading', { name: 'Old' })).toBeInTheDocument();
    expect(await startRename(user)).toHaveValue('Old draft');
    await user.click(screen.getByRole('button', { name: 'Save title' }));
    expect(onRename).toHaveBeenCalledWith('s1', 'Old draft');
  });

  it('asks before deleting and deletes only on "Delete"', async () => {
    const { user, onDelete, onOpen } = renderCard(space('s1', { title: 'Doomed' }));
    await user.click(screen.getByRole('button', { name: 'Space actions' }));
    await user.click(screen.getByRole('menuitem', { name: 'Delete' }));
    const dialog = screen.getByRole('dialog', { name: 'Confirm: Delete Space' });
    expect(dialog).toHaveTextContent('Are you sure you want to delete "Doomed"?');
    expect(within(dialog).getByText('This action cannot be undone.')).toHaveClass('warning-text');
    await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    expect(onDelete).not.toHaveBeenCalled();

    await user.click(await screen.findByRole('button', { name: 'Space actions' }));
    await user.click(screen.getByRole('menuitem', { name: 'Delete' }));
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Delete' }));
    expect(onDelete).toHaveBeenCalledWith('s1');
    expect(onOpen).not.toHaveBeenCalled();
  });
});
