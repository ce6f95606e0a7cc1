import GridViewIcon from '@mui/icons-material/GridView';
import MenuIcon from '@mui/icons-material/Menu';
import SortIcon from '@mui/icons-material/Sort';
import ViewListIcon from '@mui/icons-material/ViewList';
import Button from '@mui/material/Button';
import IconButton from '@mui/material/IconButton';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import { useState } from 'react';
import { MapActionBar } from '../actions/MapActionBar';
import type { MapHeaderProps, ResourceViewMode } from './MapHeader';
import { sortOptionLabel, sortOptions } from './sortOptions';

/** The header over the space's home: its title, select mode, the action bar, the view and the sort. */
export function MapHeaderHome({
  currentView,
  spaceId,
  spaceName,
  onEdit,
  isPublic,
  resourceViewMode = 'card',
  onResourceViewModeChange,
  selectMode = false,
  onSelectModeToggle,
  resourceSortOption,
  onResourceSortOptionChange,
  setOpenResourceSideBar,
}: MapHeaderProps) {
  const [sortAnchor, setSortAnchor] = useState<HTMLElement | null>(null);
  const sortLabel = `Sort: ${sortOptionLabel(resourceSortOption)}`;
  return (
    <div className="map-header-home">
      <div className="map-header-home-start">
        <IconButton className="map-header-menu-button" aria-label="menu" onClick={() => setOpenResourceSideBar(true)}>
          <MenuIcon />
        </IconButton>
        <h1 className="map-header-home-title">{spaceName || 'Space'}</h1>
      </div>
      <div className="map-header-home-actions">
        {!isPublic && (
          <Button
            className={`map-header-select-button${selectMode ? ' map-header-select-button--active' : ''}`}
            variant={selectMode ? 'contained' : 'outlined'}
            size="small"
            onClick={onSelectModeToggle}
          >
            {selectMode ? 'Cancel' : 'Select'}
          </Button>
        )}
        <MapActionBar viewType={currentView} onEdit={onEdit} spaceId={spaceId} isPublic={isPublic} />
        <div className="map-header-view-controls">
          <ToggleButtonGroup
            size="small"
            exclusive
            value={resourceViewMode}
            onChange={(_event, mode: ResourceViewMode | null) => {
              if (mode) onResourceViewModeChange(mode);
            }}
          >
            <ToggleButton value="card" aria-label="Grid view">
              <GridViewIcon fontSize="small" />
            </ToggleButton>
            <ToggleButton value="list" aria-label="List view">
              <ViewListIcon fontSize="small" />
            </ToggleButton>
          </ToggleButtonGroup>
          <IconButton
            className="map-header-sort-button"
            size="small"
            aria-label={sortLabel}
            title={sortLabel}
            aria-haspopup="menu"
            onClick={(event) => setSortAnchor(event.currentTarget)}
          >
            <SortIcon fontSize="small" />
          </IconButton>
          <Menu anchorEl={sortAnchor} open={sortAnchor !== null} onClose={() => setSortAnchor(null)}>
            {sortOptions.map((option) => (
              <MenuItem
                key={option.value}
                selected={option.value === resourceSortOption}
                onClick={() => {
                  onResourceSortOptionChange(option.value);
                  setSortAnchor(null);
                }}
              >
                {option.label}
              </MenuItem>
            ))}
          </Menu>
        </div>
      </div>
    </div>
  );
}
