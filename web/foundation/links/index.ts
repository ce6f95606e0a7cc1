export { hosts, viewerHosts } from './hosts';
export { detectResourceType, getInitial } from './resourceKinds';
export { getYouTubePlaylistId, isYouTubePlaylistUrl, parseYouTubeUrl, youTubeEmbedUrl } from './youtube';
export type { ParsedYouTubeUrl, YouTubeVideoType } from './youtube';
export { getLinkedInEmbedUrl, getLinkedInPostId, getTweetId } from './social';
export { getGitHubViewerUrl, getGooglePreviewUrl } from './documents';
export { parseLocationMarker } from './markers';
export type { LocationMarker } from './markers';
export { getResourceTypeIcon } from './resourceTypeIcon';
