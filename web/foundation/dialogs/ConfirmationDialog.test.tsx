import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { ConfirmationDialog } from './ConfirmationDialog';

function setup(props: Partial<Parameters<typeof ConfirmationDialog>[0]> = {}) {
  const order: string[] = [];
  const onClose = vi.fn(() => order.push('close'));
  const onConfirm = vi.fn(() => order.push('confirm'));
  const view = render(
    <ConfirmationDialog isOpen title="Delete space" message="This cannot be undone." onClose={onClose} onConfirm={onConfirm} {...props} />,
  );
  return { ...view, onClose, onConfirm, order, user: userEvent.setup() };
}

describe('ConfirmationDialog', () => {
  it('renders nothing while closed', () => {
    const { container } = setup({ isOpen: false });
    expect(container).toBeEmptyDOMElement();
  });

  it('shows title, message and the default button texts and type', () => {
    setup();
    expect(screen.getByRole('heading', { name: 'Delete space' })).toBeInTheDocument();
    expect(screen.getByText('This cannot be undone.')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Cancel' })).toHaveClass('confirmation-button', 'secondary');
    expect(screen.getByRole('button', { name: 'Confirm' })).toHaveClass('confirmation-button', 'default');
  });

  it('uses the given texts and type', () => {
    setup({ confirmText: 'Delete', cancelText: 'Keep', type: 'danger' });
    expect(screen.getByRole('button', { name: 'Delete' })).toHaveClass('danger');
    expect(screen.getByRole('button', { name: 'Keep' })).toBeInTheDocument();
  });

  it('confirms, then closes', async () => {
    const { user, order } = setup();
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    expect(order).toEqual(['confirm', 'close']);
  });

  it('closes on Cancel and on the dimmed area, not on a click inside the card', async () => {
    const { user, onClose, onConfirm, container } = setup();
    await user.click(screen.getByText('This cannot be undone.'));
    await user.click(screen.getByRole('dialog'));
    expect(onClose).not.toHaveBeenCalled();
    await user.click(container.querySelector('.confirmation-overlay')!);
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(onClose).toHaveBeenCalledTimes(2);
    expect(onConfirm).not.toHaveBeenCalled();
  });

  it('acts once on a double click, and again after being opened anew', async () => {
    const onConfirm = vi.fn();
    // A parent that keeps the dialog open until it chooses to close it.
    function Parent() {
      const [open, setOpen] = useState(true);
      return (
        <>
          <button onClick={() => setOpen(true)}>Reopen</button>
          <ConfirmationDialog isOpen={open} title="Delete" message="Sure?" onConfirm={onConfirm} onClose={() => undefined} />
          <button onClick={() => setOpen(false)}>Hide</button>
        </>
      );
    }
    render(<Parent />);
    const user = userEvent.setup();
    await user.dblClick(screen.getByRole('button', { name: 'Confirm' }));
    expect(onConfirm).toHaveBeenCalledTimes(1);
    await user.click(screen.getByRole('button', { name: 'Hide' }));
    await user.click(screen.getByRole('button', { name: 'Reopen' }));
    await user.click(screen.getByRole('button', { name: 'Confirm' }));
    expect(onConfirm).toHaveBeenCalledTimes(2);
  });
});
