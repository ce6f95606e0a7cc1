// What the content of each kind of frame may do. Every frame holds a page
// from outside (a saved link, a provider's embed, a guide), and the page that
// frames it holds the session and the desktop bridge: no frame may move or
// reload that page (no top navigation, with or without a click), and none may
// save files (no downloads). Links out open as popups, which the desktop
// shell hands to the system browser; in a browser, those of the frames that
// allow-popups-to-escape-sandbox open as ordinary tabs.

export const FRAME_SANDBOX = {
  /** A saved web page, read for a refusal when it is of the page's own origin. */
  webPage: 'allow-same-origin allow-scripts allow-popups allow-forms',
  notesPage: 'allow-scripts allow-popups allow-same-origin allow-forms',
  quillPost: 'allow-same-origin allow-scripts allow-popups allow-forms',
  /**
   * A PDF, or the document viewer showing one. The desktop web view's PDF
   * viewer runs as script in the frame; Chromium's is a plugin, which no
   * token lets run in a sandboxed frame, so there the frame shows no PDF.
   */
  pdf: 'allow-scripts allow-same-origin allow-popups allow-popups-to-escape-sandbox',
  /** A code-host file in the document viewer. */
  codeFile: 'allow-scripts allow-same-origin allow-popups allow-popups-to-escape-sandbox',
  /** A shared document's or stored file's preview. */
  document: 'allow-scripts allow-same-origin allow-popups allow-popups-to-escape-sandbox',
  /** A help guide of the guide-hosting service: its player and its links. */
  guide: 'allow-scripts allow-same-origin allow-popups allow-popups-to-escape-sandbox',
  /** The product demo's video player, which may cast to a screen. */
  productDemo: 'allow-scripts allow-same-origin allow-presentation allow-popups allow-popups-to-escape-sandbox',
  /** A post of the micro-blog or the professional network, drawn by its provider. */
  post: 'allow-scripts allow-same-origin allow-popups allow-popups-to-escape-sandbox',
  /** The video site's player, which may cast to a screen. */
  video: 'allow-scripts allow-same-origin allow-presentation allow-popups allow-popups-to-escape-sandbox',
} as const;

export type FrameKind = keyof typeof FRAME_SANDBOX;
