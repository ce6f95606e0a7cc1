import { useLayoutEffect, type RefObject } from 'react';
import { FRAME_SANDBOX, type FrameKind } from './frameSandbox';

/**
 * Gives a frame the sandbox, then starts its load again: a sandbox counts
 * from the frame's next navigation, and the one under way began without it.
 * That first load never shows: it is replaced in the same turn of the page,
 * before any answer to it can arrive.
 */
function sandboxFrame(frame: HTMLIFrameElement, sandbox: string) {
  if (frame.getAttribute('sandbox') === sandbox) return;
  frame.setAttribute('sandbox', sandbox);
  const source = frame.hasAttribute('srcdoc') ? 'srcdoc' : frame.hasAttribute('src') ? 'src' : null;
  if (source) frame.setAttribute(source, frame.getAttribute(source) ?? '');
}

function sandboxFramesIn(node: Node, sandbox: string) {
  if (node instanceof HTMLIFrameElement) sandboxFrame(node, sandbox);
  else if (node instanceof Element) node.querySelectorAll('iframe').forEach((frame) => sandboxFrame(frame, sandbox));
}

/**
 * Sandboxes, as the kind's frames are, every frame that an embed library
 * puts inside the box (the posts' providers and the video player make their
 * own frames, which take no attributes of ours). It runs as the box mounts,
 * before the page gets a turn, and then on every frame added. It follows the
 * box after each render, so a box that is shown again is watched again.
 */
export function useFrameSandbox(box: RefObject<HTMLElement | null>, kind: FrameKind) {
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    const sandbox = FRAME_SANDBOX[kind];
    sandboxFramesIn(element, sandbox);
    const observer = new MutationObserver((records) => {
      for (const record of records) record.addedNodes.forEach((node) => sandboxFramesIn(node, sandbox));
    });
    observer.observe(element, { childList: true, subtree: true });
    return () => observer.disconnect();
  });
}
