export interface ZoomButtonsProps {
  onZoomIn: () => void;
  onZoomOut: () => void;
}

/** "+" and "−" over the top right of the insight map. */
export function ZoomButtons({ onZoomIn, onZoomOut }: ZoomButtonsProps) {
  return (
    <div className="zoom-buttons">
      <button type="button" className="zoom-buttons-button" title="Zoom in" aria-label="Zoom in" onClick={onZoomIn}>
        +
      </button>
      <button type="button" className="zoom-buttons-button" title="Zoom out" aria-label="Zoom out" onClick={onZoomOut}>
        −
      </button>
    </div>
  );
}
