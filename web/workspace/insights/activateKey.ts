import type { KeyboardEvent } from 'react';

/** A key handler that runs `run` on Enter and Space, as a button does, for elements that act as one. */
export function onActivateKey(run: () => void) {
  return (event: KeyboardEvent) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    run();
  };
}
