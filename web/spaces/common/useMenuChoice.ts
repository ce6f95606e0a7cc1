import { useRef, useState } from 'react';

/**
 * A menu whose chosen action runs once the menu has fully closed. The menu
 * gives the focus back to its button as it closes; an action that opens an
 * editor runs after that, so the editor's input keeps the focus.
 */
export function useMenuChoice() {
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  const chosen = useRef<(() => void) | null>(null);
  const choose = (action?: () => void) => {
    chosen.current = action ?? null;
    setAnchor(null);
  };
  return {
    openAt: (element: HTMLElement) => setAnchor(element),
    choose,
    menuProps: {
      anchorEl: anchor,
      open: anchor !== null,
      onClose: () => choose(),
      slotProps: {
        transition: {
          onExited: () => {
            const action = chosen.current;
            chosen.current = null;
            action?.();
          },
        },
      },
    },
  };
}
