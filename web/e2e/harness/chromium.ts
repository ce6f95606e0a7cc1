export const CHROMIUM_PATH = '/usr/bin/chromium';

// Debian's own chromium, never a downloaded browser. Playwright adds the
// headless switch itself and gives every launch a fresh profile directory.
export const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];
