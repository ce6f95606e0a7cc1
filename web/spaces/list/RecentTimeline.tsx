import { motion } from 'framer-motion';
import type { MonthGroup } from './groupSpacesByMonth';
import { SpaceCardGrid, type SpaceCardGridProps } from './SpaceCardGrid';

export interface RecentTimelineProps extends Omit<SpaceCardGridProps, 'spaces'> {
  months: readonly MonthGroup[];
}

/** The Recent focus: one section a month, newest first, each headed by its month and count. */
export function RecentTimeline({ months, ...grid }: RecentTimelineProps) {
  return (
    <motion.div className="recent-timeline" initial={{ opacity: 0 }} animate={{ opacity: 1 }} transition={{ duration: 0.2 }}>
      {months.map((month) => (
        <section key={month.key} className="recent-timeline-month" aria-label={month.label}>
          <h2 className="recent-timeline-header">
            <span className="recent-timeline-dot" aria-hidden="true" />
            <span className="recent-timeline-label">{month.label}</span>
            <span className="recent-timeline-count">{month.spaces.length}</span>
          </h2>
          <SpaceCardGrid spaces={month.spaces} {...grid} />
        </section>
      ))}
    </motion.div>
  );
}
