import data from '@emoji-mart/data';
import { Picker } from 'emoji-mart';
import { useEffect, useRef } from 'react';

export interface EmojiMartPickerProps {
  theme: 'dark' | 'light';
  onPick: (emoji: string) => void;
}

/**
 * emoji-mart's picker element with its data set bundled, so it never asks the
 * network for it. The element is made once per mount and removed on unmount.
 */
export default function EmojiMartPicker({ theme, onPick }: EmojiMartPickerProps) {
  const host = useRef<HTMLDivElement>(null);
  const pick = useRef(onPick);
  useEffect(() => {
    pick.current = onPick;
  });
  useEffect(() => {
    const picker = new Picker({
      data,
      parent: host.current,
      theme,
      previewPosition: 'none',
      onEmojiSelect: (emoji: { native: string }) => pick.current(emoji.native),
    }) as unknown as HTMLElement;
    return () => picker.remove();
  }, [theme]);
  return <div ref={host} className="emoji-picker-host" />;
}
