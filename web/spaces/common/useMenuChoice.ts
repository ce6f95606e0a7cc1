import { useRef, useState } from 'react';

/**
 * A menu whose chosen action runs once the menu has fully closed. The menu
 * gives the focus back to its button as it closes; an action that opens an
 * editor runs after that, so the editor's input keeps the focus. `mounted`
 * tells when the menu needs drawing at all: from its opening to the end of
 * its closing, so a page of cards does not build fifty closed menus.
 */
export function useMenuChoice() {
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  const [mounted, setMounted] = useState(false);
  const chosen = useRef<(() => void) | null>(null);
  const choose = (action?: () => void) => {
    chosen.current = action ?? null;
    setAnchor(null);
  };
  return {
    mounted,
    openAt: (element: HTMLElement) => {
      setMounted(true);
      setAnchor(element);
    },
    choose,
    menuProps: {
      anchorEl: anchor,
      open: anchor !== null,
      onClose: () => choose(),
      slotProps: {
        transition: {
          onExited: () => {
            setMounted(false);
            const action = chosen.current;
            chosen.current = null;
            action?.();
          },
        },
      },
    },
  };
}
