import type { ReactNode } from 'react';

/** Stands in for a screen whose subsystem has not been built yet; it shows the screen's name. */
export function ScreenPlaceholder({ name, children }: { name: string; children?: ReactNode }) {
  return (
    <section className="screen-placeholder" data-screen={name}>
      <h1 className="screen-placeholder-name">{name}</h1>
      {children}
    </section>
  );
}
