import type { ReactNode } from 'react';

/** The frame of a public space page. */
export function PublicSpaceLayout({ children }: { children?: ReactNode; spaceName?: string }) {
  return (
    <div className="create-space-layout">
      <div className="steps-container">{children}</div>
    </div>
  );
}
