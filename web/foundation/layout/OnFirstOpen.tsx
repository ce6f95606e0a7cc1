import { Suspense, useState, type ReactNode } from 'react';

/**
 * Mounts a slot's dialog the first time it opens and keeps it mounted from
 * then on, so the folder that fills the slot may load the dialog's code on
 * first use without the header waiting for it.
 */
export function OnFirstOpen({ open, children }: { open: boolean; children: ReactNode }) {
  const [opened, setOpened] = useState(open);
  if (open && !opened) setOpened(true);
  return opened ? <Suspense fallback={null}>{children}</Suspense> : null;
}
