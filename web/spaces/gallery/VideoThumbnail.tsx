import { useState } from 'react';
import { settings } from '../../foundation/config';

/** The video site's thumbnails, largest first; when one fails to load the next is tried, and the last stays. */
export const thumbnailFiles = ['maxresdefault', 'sddefault', 'hqdefault', 'default'] as const;

export function videoThumbnailUrl(videoId: string, file: (typeof thumbnailFiles)[number]): string {
  return `${settings.videoThumbnailBaseUrl}/vi/${encodeURIComponent(videoId)}/${file}.jpg`;
}

/** A video's thumbnail in place of an embed that failed; a click opens the resource. */
export function VideoThumbnail({ videoId, onOpen }: { videoId: string; onOpen: () => void }) {
  const [attempt, setAttempt] = useState(0);
  return (
    <img
      className="resource-card-thumbnail"
      src={videoThumbnailUrl(videoId, thumbnailFiles[attempt])}
      alt="YouTube video thumbnail"
      onClick={onOpen}
      onError={() => setAttempt((n) => Math.min(n + 1, thumbnailFiles.length - 1))}
    />
  );
}
