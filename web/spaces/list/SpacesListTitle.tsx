import { RECENT_FOCUS_ID } from '../../foundation/records';
import type { GoalMemory } from '../../foundation/ranking';
import { AllSpacesIcon, GoalIcon, permissionIcons, RecentIcon, TimeIcon, VolumeIcon } from './filterIcons';
import { spaceFilterTypeInfo, timeFilterOptions, volumeFilterOptions, type SpaceFilterType } from './spaceFilters';
import type { SpaceFilters } from './useSpaceFilters';

export interface SpacesListTitleProps {
  focusId: string | null;
  goals: readonly GoalMemory[];
  permission: SpaceFilterType | null;
  filters: SpaceFilters;
}

/** What the list shows: "Focused on …", or the active filter's label, or "All". */
export function SpacesListTitle({ focusId, goals, permission, filters }: SpacesListTitleProps) {
  if (focusId !== null) {
    const recent = focusId === RECENT_FOCUS_ID;
    const Icon = recent ? RecentIcon : GoalIcon;
    const name = recent ? 'Recent' : (goals.find((goal) => goal.id === focusId)?.payload?.shortName ?? '');
    return (
      <h1 className="spaces-list-title spaces-list-title--focus">
        <Icon className="spaces-list-title-icon" fontSize="small" />
        Focused on <strong className="spaces-list-title-focus">{name}</strong>
      </h1>
    );
  }
  const volume = volumeFilterOptions.find((option) => option.id === filters.volumeFilter);
  const time = timeFilterOptions.find((option) => option.id === filters.timeFilter);
  const [Icon, label] = volume
    ? [VolumeIcon, volume.label]
    : time
      ? [TimeIcon, time.label]
      : permission
        ? [permissionIcons[permission], spaceFilterTypeInfo[permission].label]
        : [AllSpacesIcon, 'All'];
  return (
    <h1 className="spaces-list-title">
      <Icon className="spaces-list-title-icon" fontSize="small" />
      {label}
    </h1>
  );
}
