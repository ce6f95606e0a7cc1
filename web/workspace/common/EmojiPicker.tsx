import { lazy, Suspense, useEffect, useRef, type RefObject } from 'react';

// The picker and its data set (some hundreds of kilobytes) load when a picker first opens.
const EmojiMartPicker = lazy(() => import('./EmojiMartPicker'));

export interface EmojiPickerProps {
  theme: 'dark' | 'light';
  onPick: (emoji: string) => void;
  onClose: () => void;
  /** The button that opens and closes the picker: a press on it is not a press outside. */
  toggle?: RefObject<Element | null>;
  className?: string;
}

/**
 * An emoji picker that closes on a mouse press anywhere outside it. The
 * picker draws inside a shadow root, so a press is placed by the event's
 * composed path rather than by its target.
 */
export function EmojiPicker({ theme, onPick, onClose, toggle, className }: EmojiPickerProps) {
  const box = useRef<HTMLDivElement>(null);
  const close = useRef(onClose);
  useEffect(() => {
    close.current = onClose;
  });
  useEffect(() => {
    const onPress = (event: MouseEvent) => {
      const path = event.composedPath();
      if (box.current && path.includes(box.current)) return;
      if (toggle?.current && path.includes(toggle.current)) return;
      close.current();
    };
    document.addEventListener('mousedown', onPress);
    return () => document.removeEventListener('mousedown', onPress);
  }, [toggle]);
  return (
    <div ref={box} className={['emoji-picker', className].filter(Boolean).join(' ')} role="dialog" aria-label="Pick an emoji">
      <Suspense fallback={<div className="emoji-picker-loading">Loading emoji…</div>}>
        <EmojiMartPicker theme={theme} onPick={onPick} />
      </Suspense>
    </div>
  );
}
