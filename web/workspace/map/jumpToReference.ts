import { parseLocationMarker, type LocationMarker } from '../../foundation/links';

export interface ReferenceJumpTargets {
  onTimestampChange: (seconds: number) => void;
  onPdfLocationChange: (location: LocationMarker) => void;
}

/** A leading h:mm:ss or m:ss, in round or square brackets or none, blanks before it allowed. */
const LEADING_TIME = /^\s*[([]?\s*(\d+):(\d{1,2})(?::(\d{1,2}))?\s*[)\]]?/;

/** The seconds of a reference's leading time, or null when it has none. */
export function leadingSeconds(text: string): number | null {
  const match = LEADING_TIME.exec(text);
  if (!match) return null;
  const [first, second, third] = match.slice(1, 4).map((part) => (part === undefined ? undefined : Number(part)));
  return third === undefined ? first! * 60 + second! : first! * 3600 + second! * 60 + third;
}

/** Sends the preview to what a reference points at: a PDF page, else a line, else a moment after 0 s. */
export function jumpToReference(text: string, targets: ReferenceJumpTargets): void {
  const place = parseLocationMarker(text);
  if (place) {
    targets.onPdfLocationChange(place);
    return;
  }
  const seconds = leadingSeconds(text);
  if (seconds !== null && seconds > 0) targets.onTimestampChange(seconds);
}
