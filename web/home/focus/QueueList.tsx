import type { MouseEvent } from 'react';
import { useNavigate } from 'react-router';
import { ResourceQueueRow } from '../board/ResourceQueueRow';
import type { GapQueueItem } from './gapQueue';

function count(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

function itemPath(item: GapQueueItem): string {
  return `/open-space/${item.spaceId}/${item.resourceId}`;
}

export function QueueList({ items }: { items: GapQueueItem[] }) {
  const navigate = useNavigate();
  // ⌘ or Ctrl opens the workspace in a new tab, as it would for a link.
  const openAside = (item: GapQueueItem) => (event: MouseEvent) => {
    if (!event.metaKey && !event.ctrlKey) return;
    event.preventDefault();
    event.stopPropagation();
    window.open(itemPath(item), '_blank', 'noopener,noreferrer');
  };
  return (
    <ol className="queue-list">
      {items.map((item, index) => {
        const learned = count(item.situationLearnedCount);
        const total = count(item.situationTotalCount);
        return (
          <li key={`${item.spaceId}/${item.resourceId}`} className="queue-list-item" onClickCapture={openAside(item)}>
            <ResourceQueueRow
              rank={index + 1}
              title={item.title || 'Untitled'}
              link={item.link}
              resourceType={item.resourceType}
              createdAt={item.createdAt}
              duration={item.duration}
              progress={{ learned, total }}
              minutesRule="positive"
              progressPercent={total > 0 ? Math.round((learned / total) * 100) : 0}
              enterDelay={index * 0.07}
              onOpen={() => navigate(itemPath(item))}
            />
          </li>
        );
      })}
    </ol>
  );
}
