import { hostPattern, hosts } from './hosts';

export type YouTubeVideoType = 'live' | 'shorts' | 'regular';

export interface ParsedYouTubeUrl {
  embedUrl: string;
  videoId: string | null;
  videoType: YouTubeVideoType | null;
}

const main = hostPattern(hosts.youtube);
const short = hostPattern(hosts.youtubeShort);
const livePattern = new RegExp(`${main}/live/([A-Za-z0-9_-]{11})`);
const shortsPattern = new RegExp(`${main}/shorts/([A-Za-z0-9_-]{11})`);
const regularPattern = new RegExp(`(?:${short}/|${main}.*?(?:v=|/videos/|/embed/))([^"&?/\\s]{11})`);
const playlistPathPattern = /\/playlist[?&]list=([A-Za-z0-9_-]+)/;
const listParamPattern = /[?&]list=([A-Za-z0-9_-]+)/;

export function youTubeEmbedUrl(videoId: string): string {
  return `https://www.${hosts.youtube}/embed/${videoId}`;
}

export function parseYouTubeUrl(link: string): ParsedYouTubeUrl {
  const kinds: [RegExp, YouTubeVideoType][] = [
    [livePattern, 'live'],
    [shortsPattern, 'shorts'],
    [regularPattern, 'regular'],
  ];
  try {
    for (const [pattern, videoType] of kinds) {
      const videoId = pattern.exec(link)?.[1];
      if (videoId) return { embedUrl: youTubeEmbedUrl(videoId), videoId, videoType };
    }
  } catch {
    // Not a text we can read: fall through to the link as it is.
  }
  return { embedUrl: link, videoId: null, videoType: null };
}

export function getYouTubePlaylistId(link: string): string | null {
  try {
    const fromPath = playlistPathPattern.exec(link)?.[1];
    if (fromPath) return fromPath;
    if (link.includes(hosts.youtube) || link.includes(hosts.youtubeShort)) {
      return listParamPattern.exec(link)?.[1] ?? null;
    }
  } catch {
    // As above: an unreadable link names no playlist.
  }
  return null;
}

export function isYouTubePlaylistUrl(link: string): boolean {
  return getYouTubePlaylistId(link) !== null;
}
