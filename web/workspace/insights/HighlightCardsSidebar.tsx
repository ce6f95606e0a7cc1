import { useEffect, useMemo, useRef } from 'react';
import { branchMemoryKey, type MemorySections } from '../../foundation/records';
import type { HighlightMarker } from '../workspaceRecords';
import { BranchLearningActions } from './BranchLearningActions';
import { activeCardId, cardsInBranchOrder, highlightCopyText } from './highlightCards';
import { HighlightReference } from './HighlightReference';
import type { RateBranch, ToggleBranch } from './useLearningHandlers';

export interface HighlightCardsSidebarProps {
  markers: HighlightMarker[];
  /** The player's current second, or null before it reported one. */
  playbackTime: number | null;
  onReferenceClick: (seconds: number) => void;
  branchMemory: MemorySections;
  onSignalStrengthChange?: RateBranch;
  onToggleLearningStatus?: ToggleBranch;
  spaceId: string;
  resourceId: string;
  isPublic: boolean;
}

/** One card per branch with sub-branches, the one the playback is in highlighted and kept in view. */
export function HighlightCardsSidebar({
  markers,
  playbackTime,
  onReferenceClick,
  branchMemory,
  onSignalStrengthChange,
  onToggleLearningStatus,
  spaceId,
  resourceId,
  isPublic,
}: HighlightCardsSidebarProps) {
  const cards = useMemo(() => cardsInBranchOrder(markers), [markers]);
  const activeId = activeCardId(cards, playbackTime);
  const activeRef = useRef<HTMLElement | null>(null);

  useEffect(() => {
    if (activeId) activeRef.current?.scrollIntoView?.({ behavior: 'smooth', block: 'nearest' });
  }, [activeId]);

  if (cards.length === 0) {
    return <p className="workspace-centre-empty">Select a resource in the preview to see highlights here.</p>;
  }
  const canChange = !isPublic && spaceId !== '' && resourceId !== '' && !!onSignalStrengthChange && !!onToggleLearningStatus;

  return (
    <ol className="highlight-cards" aria-label="Highlights">
      {cards.map((marker) => {
        const section = branchMemory[branchMemoryKey(marker.branchIndex)];
        const active = marker.id === activeId;
        return (
          <li
            key={marker.id}
            ref={active ? (node) => void (activeRef.current = node) : undefined}
            className={`highlight-cards-card${active ? ' highlight-cards-card--active' : ''}`}
            style={{ borderLeftColor: marker.color }}
            aria-current={active ? 'true' : undefined}
          >
            <header className="highlight-cards-header">
              <h3 className="highlight-cards-title">
                {marker.branchIndex + 1}. {marker.branchName}
              </h3>
              <BranchLearningActions
                branchIndex={marker.branchIndex}
                memoryId={section?.memoryId}
                signalStrength={section?.signalUsefulness || null}
                learningStatus={section?.learningStatus || undefined}
                onSignalStrengthChange={canChange ? onSignalStrengthChange : undefined}
                onToggleLearningStatus={canChange ? onToggleLearningStatus : undefined}
                onCopy={() => void navigator.clipboard?.writeText(highlightCopyText(marker)).catch(() => undefined)}
              />
            </header>
            {marker.subbranches.map((sub, j) => (
              <section key={j} className="highlight-cards-sub">
                <h4 className="highlight-cards-sub-name">{sub.name}</h4>
                {sub.references.length > 0 && (
                  <ul className="highlight-cards-references">
                    {sub.references.map((reference, k) => (
                      <HighlightReference key={k} text={reference} onSeek={onReferenceClick} />
                    ))}
                  </ul>
                )}
              </section>
            ))}
          </li>
        );
      })}
    </ol>
  );
}
