export type { HighlightMarker } from '../preview/highlightMarkers';

/**
 * A request of the other views to seek the player. Each request is its own
 * object with its own number, so asking for the same moment twice seeks twice.
 */
export interface SeekRequest {
  seconds: number;
  requestId: number;
}
