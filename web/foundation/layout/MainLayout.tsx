import type { ReactNode } from 'react';
import { AppHeader } from './AppHeader';

/** The frame of every guarded screen but the onboarding chat: the header, then the screen, which scrolls inside itself. */
export function MainLayout({ children }: { children?: ReactNode }) {
  return (
    <div className="main-layout">
      <AppHeader />
      <main className="main-content">{children}</main>
    </div>
  );
}
