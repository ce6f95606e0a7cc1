import { parseTimestampSeconds } from './timestamps';
import { onActivateKey } from './activateKey';

export interface HighlightReferenceProps {
  text: string;
  onSeek: (seconds: number) => void;
}

/** A reference of a highlight card; one that begins with a time jumps the player there. */
export function HighlightReference({ text, onSeek }: HighlightReferenceProps) {
  const seconds = parseTimestampSeconds(text);
  if (seconds === null) return <li className="highlight-reference">{text}</li>;
  const seek = () => onSeek(seconds);
  return (
    <li className="highlight-reference highlight-reference--seekable" role="button" tabIndex={0} onClick={seek} onKeyDown={onActivateKey(seek)}>
      {text}
    </li>
  );
}
