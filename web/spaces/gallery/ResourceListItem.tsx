import { motion } from 'framer-motion';
import { detectResourceType, getResourceTypeIcon } from '../../foundation/links';
import { useAppDispatch } from '../../foundation/store';
import type { ResourceItemProps } from './ResourceCard';
import { LearningProgress } from './LearningProgress';
import { learningProgress } from './learningProgress';
import { openResourceInWorkspace } from './openResource';
import { resourceDisplayDate } from './resourceDate';
import { ResourceMenu } from './ResourceMenu';
import { ResourceTitleEditor } from './ResourceTitleEditor';
import { SelectCheckbox } from './SelectCheckbox';
import { useResourceRename } from './useResourceRename';

/** Counted when a resource has no duration, so such a row reads "0 mins". */
const MISSING_DURATION_SECONDS = 10;

export function durationMinutes(duration: unknown): number {
  const seconds = typeof duration === 'number' && Number.isFinite(duration) ? duration : MISSING_DURATION_SECONDS;
  return Math.floor(seconds / 60);
}

const ABSOLUTE_ADDRESS = /^[a-z][a-z\d+.-]*:\/\//i;

export interface ResourceListItemProps extends ResourceItemProps {
  /** Its place on the page, from 1. */
  index: number;
}

/** One resource as a numbered row of the list. */
export function ResourceListItem(props: ResourceListItemProps) {
  const { resource, index, previewMetadata, isPublic, selectMode, isSelected, onToggleSelect, onDelete } = props;
  const dispatch = useAppDispatch();
  const rename = useResourceRename(resource);
  if (!resource.link) return null;

  const title = resource.title ?? '';
  const date = resourceDisplayDate(resource, previewMetadata);
  const classes = ['leaderboard-item'];
  if (selectMode) classes.push('leaderboard-item--select-mode');
  if (isSelected) classes.push('leaderboard-item--selected');
  const activate = () => {
    if (selectMode) onToggleSelect(resource.id);
    else openResourceInWorkspace(resource, props, dispatch);
  };

  return (
    <motion.div
      className={classes.join(' ')}
      initial={{ opacity: 0, y: 20 }}
      animate={{ opacity: 1, y: 0 }}
      transition={{ delay: (index - 1) * 0.1 }}
      onClick={activate}
    >
      {selectMode && (
        <SelectCheckbox className="leaderboard-item-checkbox" selected={isSelected} onToggle={() => onToggleSelect(resource.id)} />
      )}
      <span className="leaderboard-item-rank">#{index}</span>
      {resource.resourceType && (
        <span className={`resource-type-tag ${(resource.link ? detectResourceType(resource.link) : resource.resourceType).toLowerCase()}`}>
          {getResourceTypeIcon(resource.resourceType, resource.link)}
        </span>
      )}
      {rename.draft !== null ? (
        <ResourceTitleEditor rename={rename} />
      ) : (
        <span className={ABSOLUTE_ADDRESS.test(title) ? 'linktitle' : 'title'}>{title}</span>
      )}
      <span className="leaderboard-item-date">{date ?? '—'}</span>
      <span className="leaderboard-item-duration">{durationMinutes(resource.metadata?.duration)} mins</span>
      <LearningProgress progress={learningProgress(resource.learningCounts)} />
      <ResourceMenu resource={resource} isPublic={isPublic} onRename={rename.start} onDelete={onDelete} />
    </motion.div>
  );
}
