import type { ReactNode } from 'react';
import type { GoalMemory } from '../../foundation/ranking';
import { RECENT_FOCUS_ID } from '../../foundation/records';
import { FilterSidebarItem } from './FilterSidebarItem';
import { GoalIcon, permissionIcons, RecentIcon, VolumeIcon } from './filterIcons';
import {
  SpaceFilterType,
  spaceFilterTypeInfo,
  volumeFilterOptions,
  type TimeFilterId,
  type VolumeFilterId,
} from './spaceFilters';
import type { SpaceFilters } from './useSpaceFilters';

export interface SpaceFilterSidebarProps {
  activeFilter: SpaceFilterType | null;
  setActiveFilter: (filter: SpaceFilterType | null) => void;
  updateTimeFilter: (filter: TimeFilterId | null) => void;
  updateVolumeFilter: (filter: VolumeFilterId | null) => void;
  filters: SpaceFilters;
  goals: readonly GoalMemory[];
  activeFocusId: string | null;
  onFocusChange: (focusId: string | null) => void;
}

const PERMISSION_ORDER = [SpaceFilterType.PRIVATE_SPACE, SpaceFilterType.TEAM_SPACE, SpaceFilterType.PUBLIC_SPACE];

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="resource-filter-sidebar-section" aria-label={title}>
      <h2 className="resource-filter-sidebar-group">{title}</h2>
      {children}
    </section>
  );
}

/**
 * The spaces page's filters: a focus (Recent or a goal), a permission kind or
 * a volume band. Choosing in one section clears the others, so at most one
 * of them is active.
 */
export function SpaceFilterSidebar({
  activeFilter,
  setActiveFilter,
  updateTimeFilter,
  updateVolumeFilter,
  filters,
  goals,
  activeFocusId,
  onFocusChange,
}: SpaceFilterSidebarProps) {
  const chooseFocus = (focusId: string) => {
    setActiveFilter(null);
    updateTimeFilter(null);
    updateVolumeFilter(null);
    onFocusChange(activeFocusId === focusId ? null : focusId);
  };
  // Choosing the selected permission again keeps it.
  const choosePermission = (filter: SpaceFilterType) => {
    onFocusChange(null);
    updateTimeFilter(null);
    updateVolumeFilter(null);
    setActiveFilter(filter);
  };
  // Choosing the selected band again clears it and nothing else.
  const chooseVolume = (band: VolumeFilterId) => {
    if (filters.volumeFilter === band) {
      updateVolumeFilter(null);
      return;
    }
    onFocusChange(null);
    updateTimeFilter(null);
    setActiveFilter(null);
    updateVolumeFilter(band);
  };

  return (
    <nav className="resource-filter-sidebar spaces-filter-sidebar" aria-label="Filter spaces by focus, permission, time, and volume">
      <Section title="By Focus">
        <FilterSidebarItem
          icon={<RecentIcon fontSize="small" />}
          label="Recent"
          isSelected={activeFocusId === RECENT_FOCUS_ID}
          onClick={() => chooseFocus(RECENT_FOCUS_ID)}
        />
        {goals.map((goal) => (
          <FilterSidebarItem
            key={goal.id}
            icon={<GoalIcon fontSize="small" />}
            label={goal.payload?.shortName ?? ''}
            isSelected={activeFocusId === goal.id}
            onClick={() => chooseFocus(goal.id)}
          />
        ))}
      </Section>
      <Section title="By Permission">
        {PERMISSION_ORDER.map((filter) => {
          const Icon = permissionIcons[filter];
          return (
            <FilterSidebarItem
              key={filter}
              icon={<Icon fontSize="small" />}
              label={spaceFilterTypeInfo[filter].label}
              isSelected={activeFilter === filter}
              onClick={() => choosePermission(filter)}
            />
          );
        })}
      </Section>
      <Section title="By Volume">
        {volumeFilterOptions.map((option) => (
          <FilterSidebarItem
            key={option.id}
            icon={<VolumeIcon fontSize="small" />}
            label={option.label}
            isSelected={filters.volumeFilter === option.id}
            onClick={() => chooseVolume(option.id)}
          />
        ))}
      </Section>
    </nav>
  );
}
