import CheckBoxOutlineBlankIcon from '@mui/icons-material/CheckBoxOutlineBlank';
import FilterListIcon from '@mui/icons-material/FilterList';
import Button from '@mui/material/Button';
import IconButton from '@mui/material/IconButton';
import { useCallback, useMemo, useState } from 'react';
import { RECENT_FOCUS_ID, type Space } from '../foundation/records';
import {
  selectCurrentUser,
  selectSharedSpaces,
  selectSpaces,
  setActiveFilter,
  setActiveFocusId,
  setPage,
  useAppDispatch,
  useAppSelector,
} from '../foundation/store';
import { BulkDeleteDialog } from './list/BulkDeleteDialog';
import type { MonthGroup } from './list/groupSpacesByMonth';
import { RecentTimeline } from './list/RecentTimeline';
import { SelectionBar } from './list/SelectionBar';
import { SpaceCardGrid } from './list/SpaceCardGrid';
import { SpaceCardSkeleton } from './list/SpaceCardSkeleton';
import { SpaceFilterSidebar } from './list/SpaceFilterSidebar';
import { isSpaceFilterType, type SpaceFilterType } from './list/spaceFilters';
import { SpacesListTitle } from './list/SpacesListTitle';
import { SpacesPager } from './list/SpacesPager';
import { useBulkDelete } from './list/useBulkDelete';
import { useFocusFromAddress } from './list/useFocusFromAddress';
import { useFocusPins } from './list/useFocusPins';
import { useGoals } from './list/useGoals';
import { usePagedSpaces } from './list/usePagedSpaces';
import { useRankingPool } from './list/useRankingPool';
import { useSpaceActions } from './list/useSpaceActions';
import { useShownSpaces } from './list/useShownSpaces';
import { useSpaceSelection } from './list/useSpaceSelection';

const SKELETONS = [0, 1, 2, 3];

/** The signed-in user's spaces and those shared with them, filtered, focused on a goal or on the most recent ones. */
export function SpacesGallery() {
  const dispatch = useAppDispatch();
  const user = useAppSelector(selectCurrentUser);
  const ownSpaces = useAppSelector(selectSpaces);
  const sharedSpaces = useAppSelector(selectSharedSpaces);
  const { pagination, searchQuery, activeFocusId } = useAppSelector((state) => state.spaces);
  const storedFilter = useAppSelector((state) => state.spaces.activeFilter);
  // The store keeps the permission untyped: anything but a known kind filters nothing.
  const permission = isSpaceFilterType(storedFilter) ? storedFilter : null;

  useFocusFromAddress();
  const { goals, reloadGoals } = useGoals();
  const { pool, replaceInPool, dropFromPool } = useRankingPool(user?.id);
  const { loading, failed } = usePagedSpaces(user?.id, pagination.page, pagination.limit);
  const [sidebarOpen, setSidebarOpen] = useState(false);

  const focusGoalId = activeFocusId !== null && activeFocusId !== RECENT_FOCUS_ID ? activeFocusId : null;
  const pagedSpaces = useMemo(() => [...ownSpaces, ...sharedSpaces], [ownSpaces, sharedSpaces]);
  const { shownSpaces, months, filters, updateTimeFilter, updateVolumeFilter } = useShownSpaces({
    pagedSpaces,
    pool,
    focusId: activeFocusId,
    goals,
    searchQuery,
    permission,
    userEmail: user?.email ?? '',
  });

  const selection = useSpaceSelection(
    JSON.stringify([permission, activeFocusId, searchQuery, filters.timeFilter, filters.volumeFilter]),
  );
  const spaceActions = useSpaceActions(shownSpaces, { onRenamed: replaceInPool, onDeleted: dropFromPool });
  const pins = useFocusPins({ selectedIds: selection.selectedIds, focusGoalId, goals, reloadGoals });
  const bulkDelete = useBulkDelete({ selectedIds: selection.selectedIds, onDeleted: dropFromPool, onAllDeleted: selection.clear });

  const chooseFilter = useCallback((filter: SpaceFilterType | null) => dispatch(setActiveFilter(filter)), [dispatch]);
  const chooseFocus = useCallback(
    (focusId: string | null) => {
      dispatch(setActiveFocusId(focusId));
      setSidebarOpen(false);
    },
    [dispatch],
  );

  const showsList = !loading && shownSpaces.length > 0;
  const count = activeFocusId !== null ? shownSpaces.length : pagination.total;
  const paged = activeFocusId === null && pagination.total > pagination.limit;
  const cardProps = {
    actions: spaceActions,
    selectMode: selection.selectMode,
    selectedIds: selection.selectedIds,
    onToggleSelect: selection.toggle,
  };

  return (
    <div className="spaces-gallery" data-screen="SpacesGallery">
      {!loading && (
        <aside className={`spaces-gallery-sidebar${sidebarOpen ? ' spaces-gallery-sidebar--open' : ''}`}>
          <SpaceFilterSidebar
            activeFilter={permission}
            setActiveFilter={chooseFilter}
            updateTimeFilter={updateTimeFilter}
            updateVolumeFilter={updateVolumeFilter}
            filters={filters}
            goals={goals}
            activeFocusId={activeFocusId}
            onFocusChange={chooseFocus}
          />
        </aside>
      )}
      {sidebarOpen && <div className="spaces-gallery-overlay" onClick={() => setSidebarOpen(false)} />}
      <section className="spaces-gallery-panel" aria-label="Spaces">
        <header className="spaces-gallery-header">
          <IconButton
            className="spaces-gallery-filter-button"
            aria-label="Filters"
            aria-expanded={sidebarOpen}
            onClick={() => setSidebarOpen((open) => !open)}
          >
            <FilterListIcon />
          </IconButton>
          <SpacesListTitle focusId={activeFocusId} goals={goals} permission={permission} filters={filters} />
          <div className="spaces-gallery-header-end">
            {selection.selectMode ? (
              <SelectionBar
                count={selection.selectedIds.length}
                goals={goals}
                canUnpin={pins.canUnpin}
                onPin={pins.pinTo}
                onUnpin={pins.unpinFromFocus}
                deleting={bulkDelete.deleting}
                onDelete={bulkDelete.openDialog}
                onCancel={selection.leaveSelectMode}
              />
            ) : (
              showsList && (
                <>
                  <Button size="small" variant="outlined" startIcon={<CheckBoxOutlineBlankIcon />} onClick={selection.enterSelectMode}>
                    Select
                  </Button>
                  <span className="spaces-gallery-count">{count} spaces</span>
                  {paged && <SpacesPager pagination={pagination} onPage={(page) => dispatch(setPage(page))} />}
                </>
              )
            )}
          </div>
        </header>
        {failed && <p className="spaces-gallery-error">Error loading spaces. Please try again later.</p>}
        <SpacesBody loading={loading} shown={shownSpaces} months={months} searching={searchQuery !== ''} cardProps={cardProps} />
      </section>
      <BulkDeleteDialog
        open={bulkDelete.dialogOpen}
        count={selection.selectedIds.length}
        deleting={bulkDelete.deleting}
        onCancel={bulkDelete.closeDialog}
        onConfirm={bulkDelete.confirm}
      />
    </div>
  );
}

interface SpacesBodyProps {
  loading: boolean;
  shown: Space[];
  months: MonthGroup[] | null;
  searching: boolean;
  cardProps: Omit<Parameters<typeof SpaceCardGrid>[0], 'spaces'>;
}

function SpacesBody({ loading, shown, months, searching, cardProps }: SpacesBodyProps) {
  if (loading) {
    return (
      <div className="spaces-card-grid spaces-card-grid--loading" aria-busy="true" aria-label="Loading spaces">
        {SKELETONS.map((key) => (
          <SpaceCardSkeleton key={key} />
        ))}
      </div>
    );
  }
  if (shown.length === 0) {
    return <p className="spaces-gallery-empty">{searching ? 'No spaces match your search' : 'No spaces found'}</p>;
  }
  return months ? <RecentTimeline months={months} {...cardProps} /> : <SpaceCardGrid spaces={shown} {...cardProps} />;
}
