import { useCallback, useEffect, useReducer, useRef } from 'react';

/**
 * A promise that settles once the component has rendered and committed what
 * the store held when it was asked for: the run waits on it so that the views
 * have drawn a cleared store, or the analyze answer, before it goes on. It
 * forces a render of its own, so it settles even when nothing else changed.
 * Waiters left when the component unmounts never settle.
 */
export function useAfterRender(): () => Promise<void> {
  const [, forceRender] = useReducer((count: number) => count + 1, 0);
  const waiting = useRef<(() => void)[]>([]);

  useEffect(() => {
    for (const settle of waiting.current.splice(0)) settle();
  });

  return useCallback(
    () =>
      new Promise<void>((settle) => {
        waiting.current.push(settle);
        forceRender();
      }),
    [],
  );
}
