import { ResourceType } from '../../foundation/records';

/** The element a snapshot shows, by the resource's kind: the first in the page with these classes. */
const TARGETS: Partial<Record<ResourceType, string>> = {
  [ResourceType.YOUTUBE]: '.youtube-preview.preview-iframe',
  [ResourceType.TWITTER]: '.twitter-embed-container',
  [ResourceType.LINKEDIN]: '.linkedin-embed-container',
  [ResourceType.NOTION]: '.notion-container',
  [ResourceType.GOOGLE_DOC]: '.google-doc-container',
  [ResourceType.GOOGLE_DRIVE]: '.google-doc-container',
  [ResourceType.PDF]: '.pdf-container',
  [ResourceType.GITHUB]: '.pdf-container',
  [ResourceType.WEBPAGE]: '.webpage-preview-container',
  [ResourceType.CHATGPT]: '.webpage-preview-container',
};

export function findCaptureTarget(kind: ResourceType): HTMLElement | null {
  return document.querySelector<HTMLElement>(TARGETS[kind] ?? '.preview-iframe-container');
}
