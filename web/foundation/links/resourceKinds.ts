import { ResourceType } from '../records/enums';
import { hostPattern, hosts } from './hosts';

const twitterPattern = new RegExp(
  `(^|//)(www\\.)?(${hostPattern(hosts.twitterOld)}|${hostPattern(hosts.twitterNew)})(/|$)`,
);

/**
 * The kind of a saved link. The tests run in this order and the first that
 * holds decides, so a video-site address in a query wins over everything and a
 * PDF on the code host is a PDF. Case matters except for the ".pdf" ending.
 */
export function detectResourceType(link: string | null | undefined): ResourceType {
  if (!link) return ResourceType.WEBPAGE;
  if (link.includes(`${hosts.youtubeShort}/`) || link.includes(hosts.youtube)) return ResourceType.YOUTUBE;
  if (link.startsWith(`https://${hosts.arxiv}/pdf/`) || link.toLowerCase().endsWith('.pdf')) return ResourceType.PDF;
  if (twitterPattern.test(link)) return ResourceType.TWITTER;
  if (link.includes(hosts.linkedin)) return ResourceType.LINKEDIN;
  if (link.includes(`${hosts.googleDocs}/document`)) return ResourceType.GOOGLE_DOC;
  if (link.includes(hosts.googleDrive)) return ResourceType.GOOGLE_DRIVE;
  if (link.includes(hosts.notion)) return ResourceType.NOTION;
  if (link.includes(hosts.quillFern)) return ResourceType.QUILL_FERN;
  if (link.includes(`${hosts.chatgpt}/share/`)) return ResourceType.CHATGPT;
  if (link.includes(hosts.github)) return ResourceType.GITHUB;
  return ResourceType.WEBPAGE;
}

/** The first character of a text after trimming, upper-cased; an emoji stays whole. */
export function getInitial(text: string | null | undefined): string {
  const [first] = Array.from((text ?? '').trim());
  return first ? first.toUpperCase() : '';
}
