import { motion } from 'framer-motion';
import type { KeyboardEvent } from 'react';
import { detectResourceType, getResourceTypeIcon } from '../../foundation/links';
import { relativeTime, wholeMinutes, type LearningProgress } from './rowFigures';

export interface ResourceQueueRowProps {
  /** The position from 1. */
  rank: number;
  title: string;
  link?: string;
  resourceType?: string;
  createdAt?: unknown;
  /** Seconds. */
  duration?: unknown;
  progress: LearningProgress;
  /** "always" shows the minutes even at 0 ("0 mins"); "positive" only above 0. */
  minutesRule: 'always' | 'positive';
  /** The bar's fill in percent; the caller decides whether it is rounded. */
  progressPercent: number;
  /** Seconds before the row fades in. */
  enterDelay: number;
  onOpen(): void;
}

/** One resource of a what-to-learn list: rank, kind, title, age, minutes and learning progress. */
export function ResourceQueueRow({
  rank,
  title,
  link,
  resourceType,
  createdAt,
  duration,
  progress,
  minutesRule,
  progressPercent,
  enterDelay,
  onOpen,
}: ResourceQueueRowProps) {
  const kind = resourceType ? (link ? detectResourceType(link) : resourceType).toLowerCase() : null;
  const age = relativeTime(createdAt);
  const minutes = wholeMinutes(duration);
  const showMinutes = minutesRule === 'always' || minutes > 0;
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    onOpen();
  };
  return (
    <motion.div
      className="resource-queue-row"
      role="button"
      tabIndex={0}
      initial={{ opacity: 0, y: 20 }}
      animate={{ opacity: 1, y: 0, transition: { delay: enterDelay } }}
      whileHover={{ scale: 1.02 }}
      onClick={onOpen}
      onKeyDown={onKeyDown}
    >
      <span className="resource-queue-row-rank">#{rank}</span>
      <span className="resource-queue-row-main">
        {kind && (
          <span className={`resource-queue-row-kind resource-queue-row-kind--${kind}`} title={kind} aria-label={kind}>
            {getResourceTypeIcon(resourceType, link)}
          </span>
        )}
        <span className="resource-queue-row-title">{title}</span>
      </span>
      <span className="resource-queue-row-date">{age}</span>
      <span className="resource-queue-row-minutes">{showMinutes ? `${minutes} mins` : null}</span>
      <span className="resource-queue-row-progress">
        {progress.total > 0 ? (
          <>
            <span className="resource-queue-row-bar" role="presentation">
              <span className="resource-queue-row-bar-fill" style={{ width: `${progressPercent}%` }} />
            </span>
            <span className="resource-queue-row-progress-label">
              {progress.learned}/{progress.total} learned
            </span>
          </>
        ) : (
          <em className="resource-queue-row-progress-none">No learning progress yet</em>
        )}
      </span>
    </motion.div>
  );
}
