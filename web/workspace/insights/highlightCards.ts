import type { HighlightMarker } from '../workspaceRecords';

/** The markers in branch order; a marker without an index keeps its place in the list. */
export function cardsInBranchOrder(markers: HighlightMarker[]): HighlightMarker[] {
  return markers
    .map((marker, position) => ({ marker, order: marker.branchIndex ?? position }))
    .sort((a, b) => a.order - b.order)
    .map(({ marker }) => marker);
}

/**
 * The card the playback is in: the one whose marker has the latest time not
 * after it, the first before any marker; none without a playback time.
 */
export function activeCardId(cards: HighlightMarker[], playbackTime: number | null): string | null {
  if (playbackTime === null || cards.length === 0) return null;
  let active: HighlightMarker | null = null;
  for (const card of cards) {
    if (card.timestamp <= playbackTime && (!active || card.timestamp > active.timestamp)) active = card;
  }
  return (active ?? cards[0]).id;
}

/** A branch as copied: its name, each sub-branch under it and each reference under that. */
export function highlightCopyText(marker: HighlightMarker): string {
  const lines = [marker.branchName];
  for (const sub of marker.subbranches) {
    lines.push(`  • ${sub.name}`);
    for (const reference of sub.references) lines.push(`    - ${reference}`);
  }
  return lines.join('\n');
}
