import type { ReactNode } from 'react';

// Local builds send nothing anywhere: no analytics client is started.
export function AnalyticsProvider({ children }: { children?: ReactNode }) {
  return <>{children}</>;
}
