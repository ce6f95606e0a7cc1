import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import CircularProgress from '@mui/material/CircularProgress';
import { useState, type FormEvent, type KeyboardEvent } from 'react';

export interface GoalCaptureFormProps {
  /** Given the trimmed text. */
  onSubmit(text: string): Promise<void>;
  isLoading: boolean;
}

export function GoalCaptureForm({ onSubmit, isLoading }: GoalCaptureFormProps) {
  const [text, setText] = useState('');
  const trimmed = text.trim();

  const submit = () => {
    if (trimmed === '' || isLoading) return;
    // The field empties whatever becomes of the goal: a refused or failed one is typed anew.
    setText('');
    void onSubmit(trimmed);
  };
  const onFormSubmit = (event: FormEvent) => {
    event.preventDefault();
    submit();
  };
  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    // Enter while an input method composes a word confirms the word, not the goal.
    if (event.key !== 'Enter' || event.shiftKey || event.nativeEvent.isComposing) return;
    event.preventDefault();
    submit();
  };

  return (
    <form className="goal-capture-form" onSubmit={onFormSubmit}>
      <div className="goal-capture-form-box">
        <textarea
          className="goal-capture-form-field"
          rows={2}
          maxLength={250}
          placeholder="What topic are you focusing on?"
          aria-label="What topic are you focusing on?"
          value={text}
          disabled={isLoading}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={onKeyDown}
        />
        <button type="submit" className="goal-capture-form-submit" aria-label="Set goal" disabled={trimmed === '' || isLoading}>
          {isLoading ? <CircularProgress size={18} sx={{ color: '#06e19e' }} /> : <ArrowForwardIcon fontSize="small" />}
        </button>
      </div>
      {isLoading && <p className="goal-capture-form-hint">Understanding your goal…</p>}
    </form>
  );
}
