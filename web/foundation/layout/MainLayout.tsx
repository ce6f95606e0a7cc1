import type { ReactNode } from 'react';

/** The frame of every guarded screen but the onboarding chat. */
export function MainLayout({ children }: { children?: ReactNode }) {
  return (
    <div className="main-layout">
      <main className="main-content">{children}</main>
    </div>
  );
}
