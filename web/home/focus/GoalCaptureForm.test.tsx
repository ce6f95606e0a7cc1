import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { GoalCaptureForm } from './GoalCaptureForm';

function setUp(isLoading = false) {
  const onSubmit = vi.fn(async () => undefined);
  render(<GoalCaptureForm onSubmit={onSubmit} isLoading={isLoading} />);
  const field = screen.getByRole<HTMLTextAreaElement>('textbox', { name: 'What topic are you focusing on?' });
  return { onSubmit, field };
}

describe('GoalCaptureForm', () => {
  it('hands on the trimmed text with Enter and empties the field', async () => {
    const { onSubmit, field } = setUp();
    await userEvent.type(field, '  Rust lifetimes {Enter}');
    expect(onSubmit).toHaveBeenCalledExactlyOnceWith('Rust lifetimes');
    expect(field.value).toBe('');
  });

  it('starts a new line with Shift+Enter and sends nothing for blanks', async () => {
    const { onSubmit, field } = setUp();
    await userEvent.type(field, '   {Enter}');
    expect(screen.getByRole('button', { name: 'Set goal' })).toBeDisabled();
    await userEvent.type(field, 'a{Shift>}{Enter}{/Shift}b');
    expect(field.value).toBe('   a\nb');
    expect(onSubmit).not.toHaveBeenCalled();
  });

  it('leaves Enter to an input method while it composes', () => {
    const { onSubmit, field } = setUp();
    fireEvent.change(field, { target: { value: '日本' } });
    fireEvent.keyDown(field, { key: 'Enter', isComposing: true });
    expect(onSubmit).not.toHaveBeenCalled();
    expect(field.value).toBe('日本');
  });

  it('locks the field and the button while a goal is being created', () => {
    const { field } = setUp(true);
    expect(field).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Set goal' })).toBeDisabled();
    expect(screen.getByText('Understanding your goal…')).toBeInTheDocument();
  });
});
