import { chatWidget } from './chatWidget';
import { logSupportActivity } from './supportChat';

// Opens the support chat through the widget's own launcher (the bubble itself
// is hidden by the style sheet) and hands it a first message.

const FIRST_ATTEMPT_MS = 100;
const SECOND_ATTEMPT_MS = 1000;
const MESSAGE_MS = 1500;

function widgetFrames(): HTMLIFrameElement[] {
  const origin = chatWidget.widgetOrigin;
  if (!origin) return [];
  return Array.from(document.querySelectorAll('iframe')).filter((frame) => {
    try {
      return new URL(frame.src, document.baseURI).origin === origin;
    } catch {
      return false;
    }
  });
}

function isAnchoredFixed(element: Element): boolean {
  const style = getComputedStyle(element);
  return (
    style.position === 'fixed' && [style.bottom, style.right, style.left].some((side) => side !== '' && side !== 'auto')
  );
}

function isBlock(element: Element): boolean {
  return element.tagName === 'DIV';
}

/**
 * The widget's frame sits in a container of the widget's own; its open controls
 * are the fixed elements in there. A frame hung straight into the page's body
 * (or into anything holding the application) has no container of its own, and
 * then nothing is swept: the fixed elements there are the application's
 * dialogs, menus and toasts, and clicking them would act for the user.
 */
function sweepWidgetContainer(frame: HTMLIFrameElement): void {
  const holder = frame.parentElement;
  if (!holder || holder === document.body || holder === document.documentElement) return;
  const appRoot = document.getElementById('root');
  if (appRoot && (holder.contains(appRoot) || appRoot.contains(holder))) return;

  const clicked = new Set<Element>();
  const candidates = holder.querySelectorAll<HTMLElement>('button, [role="button"], div[onclick], div[style*="cursor"]');
  for (const element of candidates) {
    if (isAnchoredFixed(element)) {
      element.click();
      clicked.add(element);
    }
  }
  for (const child of Array.from(holder.children)) {
    if (clicked.has(child) || !(child instanceof HTMLElement)) continue;
    if (child.tagName === 'BUTTON' || (isBlock(child) && getComputedStyle(child).position === 'fixed')) child.click();
  }
}

function classOf(element: Element): string {
  return element.getAttribute('class') ?? '';
}

function findLauncher(): Element | null {
  const bubble = document.querySelector('[class*="cc-chat-bubble"]');
  if (bubble) return bubble;
  const candidates = Array.from(document.querySelectorAll('[class*="cc-"], [id*="cc-"]')).filter((element) => {
    const cls = classOf(element).toLowerCase();
    return cls.includes('cc-chat-bubble') || cls.includes('chat-bubble');
  });
  return candidates.at(-1) ?? null;
}

function attemptOpen(): boolean {
  for (const frame of widgetFrames()) sweepWidgetContainer(frame);
  const launcher = findLauncher();
  if (!launcher) return false;
  launcher.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
  return true;
}

function postFirstMessage(message: string): void {
  for (const frame of widgetFrames()) {
    const target = frame.contentWindow;
    if (!target) continue;
    target.postMessage({ type: 'sendMessage', message }, '*');
    target.postMessage({ type: 'message', text: message }, '*');
    target.postMessage({ action: 'sendMessage', data: message }, '*');
  }
}

function guarded(step: () => void): () => void {
  return () => {
    try {
      step();
    } catch {
      // A widget that changed its markup just leaves the chat closed.
    }
  };
}

export function openSupportChat(firstMessage: string): void {
  logSupportActivity('book_call_clicked');
  let opened = false;
  setTimeout(
    guarded(() => {
      opened = attemptOpen();
    }),
    FIRST_ATTEMPT_MS,
  );
  setTimeout(
    guarded(() => {
      if (!opened) attemptOpen();
    }),
    SECOND_ATTEMPT_MS,
  );
  setTimeout(
    guarded(() => postFirstMessage(firstMessage)),
    MESSAGE_MS,
  );
}
