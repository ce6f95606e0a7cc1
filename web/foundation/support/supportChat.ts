import type { UserProfile } from '../records';
import { chatWidget } from './chatWidget';
import { settings } from '../config/settings';

// The application's calls to the support chat. The widget is started once per
// page; before that every call does nothing, and no call ever fails its caller.

export type SupportActivity =
  | 'signup'
  | 'login'
  | 'logout'
  | 'book_call_clicked'
  | 'checkout_initiated'
  | 'subscription_created'
  | 'subscription_upgraded'
  | 'subscription_downgraded'
  | 'subscription_cancelled';

let supportWidgetLoaded = false;

export function isSupportWidgetLoaded(): boolean {
  return supportWidgetLoaded;
}

function whenLoaded(call: () => void): void {
  if (!supportWidgetLoaded) return;
  try {
    call();
  } catch {
    // The support chat never gets in the way of what the user is doing.
  }
}

/** Starts loading the widget without waiting for it; later calls are no-ops. */
export function startSupportWidget(): void {
  if (supportWidgetLoaded) return;
  try {
    chatWidget.load(settings.supportWidgetId).catch(() => undefined);
  } catch {
    // As above: a widget that cannot start leaves every support call a no-op.
  }
  supportWidgetLoaded = true;
}

export function identifySupportUser({ id, firstName, email }: { id: string; firstName: string; email: string }): void {
  whenLoaded(() =>
    chatWidget.identify({ id, firstName: firstName || email.split('@')[0], primaryEmail: email }),
  );
}

export function logSupportActivity(eventName: SupportActivity): void {
  whenLoaded(() => chatWidget.logActivity({ eventName }));
}

export function setSupportUser(profile: UserProfile | null | undefined): void {
  if (!profile) return;
  whenLoaded(() => chatWidget.setUser({ name: profile.name, email: profile.email }));
  identifySupportUser({ id: profile.id, firstName: profile.name, email: profile.email });
}

export function resetSupportSession(): void {
  whenLoaded(() => chatWidget.resetSession());
}
