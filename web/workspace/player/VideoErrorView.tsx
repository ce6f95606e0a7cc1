import { useState } from 'react';
import { videoErrorMessage, videoThumbnailUrl, videoWatchUrl } from './videoSite';

interface VideoErrorViewProps {
  videoId: string;
  link: string;
  errorCode: number | null;
  desktop: boolean;
}

/** In place of a video that cannot play: its thumbnail, why, and the way to the site. */
export function VideoErrorView({ videoId, link, errorCode, desktop }: VideoErrorViewProps) {
  const [thumbnail, setThumbnail] = useState<'hqdefault' | 'default'>('hqdefault');
  const watchUrl = videoWatchUrl(videoId, link);
  return (
    <div className="video-player-error" role="alert">
      {videoId && (
        <a className="video-player-error-thumbnail" href={watchUrl} target="_blank" rel="noopener noreferrer">
          <img
            src={videoThumbnailUrl(videoId, thumbnail)}
            alt="YouTube video thumbnail"
            onError={() => setThumbnail('default')}
          />
        </a>
      )}
      <div className="video-player-error-overlay">
        <h3 className="video-player-error-heading">Video Unavailable</h3>
        <p className="video-player-error-message">{videoErrorMessage(errorCode, desktop)}</p>
        {errorCode !== null && <p className="video-player-error-code">YouTube error code: {errorCode}</p>}
        <a className="video-player-error-link" href={watchUrl} target="_blank" rel="noopener noreferrer">
          Watch on YouTube
        </a>
      </div>
    </div>
  );
}
