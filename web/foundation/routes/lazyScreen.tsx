import { createElement, lazy, Suspense, type ComponentType } from 'react';

/**
 * A screen whose code loads when its route is first shown, so the start page
 * does not pay for it. Nothing is drawn in its place while the code arrives.
 * A feature folder exports its screens from its index.ts this way:
 *   export const HomePage = lazyScreen(() => import('./HomePage').then((m) => m.HomePage));
 */
export function lazyScreen<P extends object>(load: () => Promise<ComponentType<P>>): ComponentType<P> {
  const Lazy = lazy(async () => ({ default: await load() }));
  function LazyScreen(props: P) {
    return <Suspense fallback={null}>{createElement(Lazy as ComponentType<P>, props)}</Suspense>;
  }
  return LazyScreen;
}
