import { useEffect, useRef, useState } from 'react';
import { YouTubeEmbed } from 'react-social-media-embed';
import { useFrameSandbox } from '../../foundation/frames';
import { parseYouTubeUrl } from '../../foundation/links';
import { detectVideoEmbedFailure } from './detectVideoEmbedFailure';
import { VideoThumbnail } from './VideoThumbnail';

/** A card's video: the embed while it may still work, else the video's thumbnail. */
export function VideoPicture({ link, onOpen }: { link: string; onOpen: () => void }) {
  const container = useRef<HTMLDivElement>(null);
  useFrameSandbox(container, 'video');
  // The link whose embed failed: a new link starts with a fresh embed.
  const [failedLink, setFailedLink] = useState<string | null>(null);
  const failed = failedLink === link;
  const { videoId } = parseYouTubeUrl(link);

  useEffect(() => {
    if (failed || !container.current) return;
    return detectVideoEmbedFailure(container.current, () => setFailedLink(link));
  }, [link, failed]);

  if (failed && videoId) return <VideoThumbnail key={videoId} videoId={videoId} onOpen={onOpen} />;
  return (
    <div ref={container} className="resource-card-video">
      <YouTubeEmbed url={link} width="100%" height={315} placeholderDisabled />
    </div>
  );
}
