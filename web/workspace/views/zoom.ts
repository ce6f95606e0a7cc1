// The insight map's zoom, as the workspace's buttons step it.

/** The zoom at which the map opens. */
export const INITIAL_ZOOM = 1;
const MIN_ZOOM = 0.1;
const MAX_ZOOM = 2;
const ZOOM_STEP = 0.2;

// Steps of 0.2 in floating point drift (0.8 - 0.2 = 0.6000000000000001); two decimals are all a zoom needs.
const tidy = (zoom: number) => Math.round(zoom * 100) / 100;

export const zoomIn = (zoom: number) => Math.min(MAX_ZOOM, tidy(zoom + ZOOM_STEP));
export const zoomOut = (zoom: number) => Math.max(MIN_ZOOM, tidy(zoom - ZOOM_STEP));
