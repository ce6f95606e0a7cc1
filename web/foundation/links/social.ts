import { hostPattern, hosts } from './hosts';

const linkedin = hostPattern(hosts.linkedin);
const tweetPattern = new RegExp(
  `(?:${hostPattern(hosts.twitterOld)}|${hostPattern(hosts.twitterNew)})/\\w+/status/(\\d+)`,
);
const linkedInPostPatterns = [
  /activity-(\d+)/,
  new RegExp(`${linkedin}/(?:feed/update|posts)/(?:urn:li:activity:|urn:li:ugcPost:)?(\\d+)`),
  /-ugcPost-(\d+)/,
];

function firstDigits(link: string, patterns: RegExp[]): string | null {
  for (const pattern of patterns) {
    const digits = pattern.exec(link)?.[1];
    if (digits) return digits;
  }
  return null;
}

export function getTweetId(link: string): string | null {
  return tweetPattern.exec(link)?.[1] ?? null;
}

export function getLinkedInPostId(link: string): string | null {
  return firstDigits(link, linkedInPostPatterns);
}

export function getLinkedInEmbedUrl(link: string): string {
  const embed = `https://www.${hosts.linkedin}/embed/feed/update/urn:li:`;
  const ugcPost = firstDigits(link, [/ugcPost[:-](\d+)/]);
  if (ugcPost) return `${embed}ugcPost:${ugcPost}`;
  const activity = firstDigits(link, [/activity[/-](\d+)/]);
  if (activity) return `${embed}activity:${activity}`;
  return link;
}
