import { useEffect, useState, type MouseEvent } from 'react';

export type DividerSide = 'left' | 'right';

/**
 * A divider drag: from a press on a divider until the mouse is released
 * anywhere, every mouse move over the document reports the pointer's x for
 * that side. Text is not selected while it lasts.
 */
export function useDividerDrag(onMove: (side: DividerSide, pointerX: number) => void) {
  const [dragging, setDragging] = useState<DividerSide | null>(null);

  useEffect(() => {
    if (!dragging) return;
    const move = (event: globalThis.MouseEvent) => onMove(dragging, event.clientX);
    const release = () => setDragging(null);
    const { style } = document.body;
    const userSelect = style.userSelect;
    style.userSelect = 'none';
    document.addEventListener('mousemove', move);
    document.addEventListener('mouseup', release);
    return () => {
      style.userSelect = userSelect;
      document.removeEventListener('mousemove', move);
      document.removeEventListener('mouseup', release);
    };
  }, [dragging, onMove]);

  const startDrag = (side: DividerSide) => (event: MouseEvent) => {
    // No text selection starts from the press either.
    event.preventDefault();
    setDragging(side);
  };

  return { dragging, startDrag };
}
