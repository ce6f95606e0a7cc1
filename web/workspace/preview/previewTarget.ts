import { detectResourceType, getGitHubViewerUrl, getGooglePreviewUrl, getLinkedInEmbedUrl, parseYouTubeUrl } from '../../foundation/links';
import { settings } from '../../foundation/config';
import { ResourceType } from '../../foundation/records';

/** What the preview shows for a link: its kind and the address it embeds, or why it shows nothing. */
export type PreviewTarget =
  | { state: 'none' }
  | { state: 'unparsable'; kind: ResourceType }
  | { state: 'ready'; kind: ResourceType; embedAddress: string };

/** A link that is empty, not text, or an object printed as text shows nothing at all. */
function isShowable(link: unknown): link is string {
  return typeof link === 'string' && link !== '' && link !== '[object Object]';
}

function embedAddress(kind: ResourceType, link: string, url: URL): string {
  switch (kind) {
    case ResourceType.NOTION: {
      const last = url.pathname.split('/').filter(Boolean).pop() ?? '';
      return `${settings.notesEmbedOrigin}/${last}?v=embed`;
    }
    case ResourceType.YOUTUBE:
      return parseYouTubeUrl(link).videoId ?? '';
    case ResourceType.GOOGLE_DOC:
    case ResourceType.GOOGLE_DRIVE:
      return getGooglePreviewUrl(link);
    case ResourceType.LINKEDIN:
      return getLinkedInEmbedUrl(link);
    case ResourceType.GITHUB:
      return getGitHubViewerUrl(link);
    default:
      return link;
  }
}

export function previewTarget(link: unknown): PreviewTarget {
  if (!isShowable(link)) return { state: 'none' };
  const kind = detectResourceType(link);
  let url: URL;
  try {
    url = new URL(link);
  } catch {
    return { state: 'unparsable', kind };
  }
  return { state: 'ready', kind, embedAddress: embedAddress(kind, link, url) };
}
