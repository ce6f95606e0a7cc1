import type { HighlightMarker } from '../workspaceRecords';

interface VideoMarkersProps {
  markers: HighlightMarker[];
  /** Seconds; 600 until the first playback tells the real length. */
  duration: number;
  onMarkerClick: (marker: HighlightMarker) => void;
}

/** Where a marker sits on the time line, in percent of the video's length. */
export function markerLeftPercent(timestamp: number, duration: number): number {
  return (timestamp / duration) * 100;
}

/** The highlight markers on the video's time line, numbered in their order. */
export function VideoMarkers({ markers, duration, onMarkerClick }: VideoMarkersProps) {
  if (markers.length === 0) return null;
  return (
    <div className="video-player-markers">
      {markers.map((marker, index) => (
        <button
          key={marker.id}
          type="button"
          className="video-player-marker"
          style={{ left: `${markerLeftPercent(marker.timestamp, duration)}%`, backgroundColor: marker.color }}
          title={marker.branchName}
          aria-label={String(index + 1)}
          data-marker-id={marker.id}
          onClick={() => onMarkerClick(marker)}
        />
      ))}
    </div>
  );
}
