import { useEffect } from 'react';

const LAUNCHER = '[class*="cc-chat-bubble"]';
const CHECK_EVERY_MS = 500;

/**
 * Keeps the support widget's launcher hidden while the calling screen is
 * shown, also when the widget adds it later, and gives it its display back
 * when the screen goes.
 */
export function useHiddenSupportLauncher(): void {
  useEffect(() => {
    let hidden: HTMLElement | null = null;
    const hide = () => {
      const launcher = document.querySelector<HTMLElement>(LAUNCHER);
      if (!launcher) return;
      launcher.style.display = 'none';
      hidden = launcher;
    };
    hide();
    const timer = window.setInterval(hide, CHECK_EVERY_MS);
    return () => {
      window.clearInterval(timer);
      hidden?.style.removeProperty('display');
    };
  }, []);
}
