import type { ReactNode } from 'react';

/** Wraps a route anyone may open; a signed-in user may stay on it too. */
export function PublicRoute({ children }: { children?: ReactNode }) {
  return <>{children}</>;
}
