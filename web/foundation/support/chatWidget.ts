import { settings } from '../config/settings';

// Our adapter over the support-chat vendor's widget. The vendor's loader script
// reads the widget id from its own element and then defines its widget object
// on the window; until that object exists every call here does nothing.

export interface SupportIdentity {
  id: string;
  firstName: string;
  primaryEmail: string;
}

export interface SupportUser {
  name: string;
  email: string;
}

export interface VendorWidget {
  identify(identity: SupportIdentity): void;
  setUser(user: SupportUser): void;
  logActivity(activity: { eventName: string }): void;
  resetSession(): void;
}

declare global {
  interface Window {
    ChatCove?: VendorWidget;
  }
}

export const WIDGET_SCRIPT_ID = 'cc-widget-script';
const READY_POLL_MS = 50;
const READY_TIMEOUT_MS = 10_000;

function vendor(): VendorWidget | undefined {
  return typeof window === 'undefined' ? undefined : window.ChatCove;
}

function waitForVendor(): Promise<void> {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const check = () => {
      if (vendor()) resolve();
      else if (Date.now() - started > READY_TIMEOUT_MS) reject(new Error('Support widget did not start'));
      else setTimeout(check, READY_POLL_MS);
    };
    check();
  });
}

export class ChatWidget {
  constructor(private readonly loaderUrl: string) {}

  /** The origin the widget's frames come from. */
  get widgetOrigin(): string {
    try {
      return new URL(this.loaderUrl).origin;
    } catch {
      return '';
    }
  }

  /** Adds the loader script once and completes when the vendor's object exists. */
  load(widgetId: string): Promise<void> {
    if (vendor()) return Promise.resolve();
    let script = document.getElementById(WIDGET_SCRIPT_ID) as HTMLScriptElement | null;
    if (!script) {
      script = document.createElement('script');
      script.id = WIDGET_SCRIPT_ID;
      script.async = true;
      script.src = this.loaderUrl;
      script.dataset.widgetId = widgetId;
      document.head.appendChild(script);
    }
    const loading = script;
    return new Promise<void>((resolve, reject) => {
      loading.addEventListener('load', () => resolve(), { once: true });
      loading.addEventListener('error', () => reject(new Error('Support widget script failed to load')), {
        once: true,
      });
    }).then(waitForVendor);
  }

  identify(identity: SupportIdentity): void {
    vendor()?.identify(identity);
  }

  setUser(user: SupportUser): void {
    vendor()?.setUser(user);
  }

  logActivity(activity: { eventName: string }): void {
    vendor()?.logActivity(activity);
  }

  resetSession(): void {
    vendor()?.resetSession();
  }
}

export const chatWidget = new ChatWidget(settings.supportWidgetLoaderUrl);
