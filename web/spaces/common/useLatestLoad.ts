import { useEffect, useEffectEvent, useRef, useState } from 'react';

export interface LatestLoad<T> {
  /** True until the latest load has settled, and while there is nothing to load. */
  loading: boolean;
  /** What the latest load settled with, once it has. */
  outcome: T | undefined;
}

/**
 * Starts `load` anew whenever `inputs` change and `load` is given, and keeps
 * what the latest start settled with. Earlier loads run on (nothing is
 * cancelled), but none of them, not even one of the same inputs (page 1, 2,
 * then 1 again), can pass for the latest. `load` must not reject: it
 * settles with its outcome, failures included.
 */
export function useLatestLoad<T>(inputs: string, load: (() => Promise<T>) | null): LatestLoad<T> {
  // Each change of the inputs gets a number of its own.
  const [asked, setAsked] = useState({ inputs, number: 0 });
  if (asked.inputs !== inputs) setAsked({ inputs, number: asked.number + 1 });
  const [settled, setSettled] = useState<{ number: number; outcome: T } | null>(null);
  const started = useRef(0);
  const start = useEffectEvent(() => load?.());

  useEffect(() => {
    const running = start();
    if (!running) return;
    started.current += 1;
    const run = started.current;
    const { number } = asked;
    void running.then((outcome) => {
      if (run === started.current) setSettled({ number, outcome });
    });
  }, [asked]);

  const current = settled !== null && settled.number === asked.number;
  return { loading: !current, outcome: current ? settled.outcome : undefined };
}
