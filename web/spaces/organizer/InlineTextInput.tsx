import { useId, useState, type KeyboardEvent } from 'react';

export interface InlineTextInputProps {
  label: string;
  placeholder: string;
  /** The text the input starts with. */
  value?: string;
  onSubmit: (text: string) => void;
  disabled?: boolean;
}

/** A one-line input under a message; Enter or "➤" submits its text and empties it. */
export function InlineTextInput({ label, placeholder, value = '', onSubmit, disabled = false }: InlineTextInputProps) {
  const [text, setText] = useState(value);
  const id = useId();
  const blank = text.trim() === '';

  const submit = () => {
    if (blank || disabled) return;
    onSubmit(text);
    setText('');
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter' && !event.shiftKey) {
      event.preventDefault();
      submit();
    }
  };

  return (
    <div className="text-input-container">
      <label className="text-input-label" htmlFor={id}>
        {label}
      </label>
      <div className="text-input-row">
        <input
          id={id}
          className="text-input"
          type="text"
          value={text}
          placeholder={placeholder}
          disabled={disabled}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={onKeyDown}
        />
        <button type="button" className="text-input-button" aria-label="Submit" disabled={blank || disabled} onClick={submit}>
          ➤
        </button>
      </div>
    </div>
  );
}
