import AccessTimeIcon from '@mui/icons-material/AccessTime';
import GpsFixedIcon from '@mui/icons-material/GpsFixed';
import GridViewOutlinedIcon from '@mui/icons-material/GridViewOutlined';
import GroupsOutlinedIcon from '@mui/icons-material/GroupsOutlined';
import LockOutlinedIcon from '@mui/icons-material/LockOutlined';
import PublicOutlinedIcon from '@mui/icons-material/PublicOutlined';
import StorageOutlinedIcon from '@mui/icons-material/StorageOutlined';
import type { SpaceFilterType } from './spaceFilters';

// One icon per kind of filter, shared by the sidebar and the list's title.
export const RecentIcon = AccessTimeIcon;
export const GoalIcon = GpsFixedIcon;
export const VolumeIcon = StorageOutlinedIcon;
export const TimeIcon = AccessTimeIcon;
export const AllSpacesIcon = GridViewOutlinedIcon;

export const permissionIcons: Record<SpaceFilterType, typeof LockOutlinedIcon> = {
  PRIVATE_SPACE: LockOutlinedIcon,
  TEAM_SPACE: GroupsOutlinedIcon,
  PUBLIC_SPACE: PublicOutlinedIcon,
};
