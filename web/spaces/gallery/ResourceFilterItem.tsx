import ArticleOutlinedIcon from '@mui/icons-material/ArticleOutlined';
import DashboardCustomizeOutlinedIcon from '@mui/icons-material/DashboardCustomizeOutlined';
import PictureAsPdfOutlinedIcon from '@mui/icons-material/PictureAsPdfOutlined';
import ShareOutlinedIcon from '@mui/icons-material/ShareOutlined';
import VideoLibraryOutlinedIcon from '@mui/icons-material/VideoLibraryOutlined';
import type { ResourceCategoryId } from './pipeline';

const icons = {
  all: DashboardCustomizeOutlinedIcon,
  youtube: VideoLibraryOutlinedIcon,
  pdf: PictureAsPdfOutlinedIcon,
  articles: ArticleOutlinedIcon,
  social: ShareOutlinedIcon,
} as const;

export interface ResourceFilterItemProps {
  id: ResourceCategoryId;
  label: string;
  count: number;
  isSelected: boolean;
  onSelect: () => void;
}

/** One category of the filter sidebar. */
export function ResourceFilterItem({ id, label, count, isSelected, onSelect }: ResourceFilterItemProps) {
  const Icon = icons[id];
  return (
    <button
      type="button"
      className={`resource-filter-sidebar-item${isSelected ? ' resource-filter-sidebar-item--selected' : ''}`}
      aria-pressed={isSelected}
      aria-label={`Filter by ${label}, ${count} items`}
      onClick={onSelect}
    >
      <Icon className="resource-filter-sidebar-item-icon" fontSize="small" />
      <span className="resource-filter-sidebar-item-label">{label}</span>
      <span className="resource-filter-sidebar-item-count">{count}</span>
    </button>
  );
}
