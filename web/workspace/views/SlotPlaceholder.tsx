import type { ReactNode } from 'react';

export interface SlotPlaceholderProps {
  /** The slot it holds, for the browser tests. */
  slot: string;
  title: string;
  /** What the workspace hands the slot, listed so that the wiring shows. */
  given?: Record<string, string | number | boolean | null | undefined>;
  children?: ReactNode;
}

/** Holds a pane or view of the workspace that is still on its way, with what it will show. */
export function SlotPlaceholder({ slot, title, given, children }: SlotPlaceholderProps) {
  return (
    <section className="workspace-slot" data-slot={slot} aria-label={title}>
      <h2 className="workspace-slot-title">{title}</h2>
      <p className="workspace-slot-note">This part of the workspace is on its way.</p>
      {given && (
        <dl className="workspace-slot-given">
          {Object.entries(given).map(([name, value]) => (
            <div key={name} className="workspace-slot-given-entry" data-given={name}>
              <dt>{name}</dt>
              <dd>{JSON.stringify(value ?? null)}</dd>
            </div>
          ))}
        </dl>
      )}
      {children}
    </section>
  );
}
