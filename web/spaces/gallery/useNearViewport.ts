import { useEffect, useRef, useState } from 'react';

/** How far below the visible part of the page an embed starts loading. */
const LOOK_AHEAD = '400px';

/**
 * Whether an element has come near the visible part of the space page (and
 * stays so once it has). Cards mount their embeds from then on: a page of
 * fifty cards draws the few on screen at once rather than every player and
 * post. Without IntersectionObserver everything counts as near.
 */
export function useNearViewport<T extends Element>() {
  const ref = useRef<T>(null);
  const [near, setNear] = useState(() => typeof IntersectionObserver === 'undefined');

  useEffect(() => {
    const element = ref.current;
    if (near || !element) return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (!entries.some((entry) => entry.isIntersecting)) return;
        observer.disconnect();
        setNear(true);
      },
      // The page scrolls inside its own box, so that box is what the look-ahead extends.
      { root: element.closest('.space-page'), rootMargin: `${LOOK_AHEAD} 0px` },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [near]);

  return [ref, near] as const;
}
