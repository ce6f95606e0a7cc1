import type { ReactNode } from 'react';

export interface ScreenPlaceholderProps {
  /** Which screen this stands for; the browser tests find it by this. */
  screen: string;
  /** The screen's name as a user knows it. */
  title: string;
  children?: ReactNode;
}

/** Stands in for a feature folder's screen, telling the user it is on its way. */
export function ScreenPlaceholder({ screen, title, children }: ScreenPlaceholderProps) {
  return (
    <section className="screen-placeholder" data-screen={screen}>
      <h1 className="screen-placeholder-title">{title}</h1>
      <p className="screen-placeholder-note">This part of Brambleworth is on its way.</p>
      {children}
    </section>
  );
}
