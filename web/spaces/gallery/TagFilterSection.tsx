import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import LocalOfferOutlinedIcon from '@mui/icons-material/LocalOfferOutlined';
import Tooltip from '@mui/material/Tooltip';
import { useState } from 'react';
import type { TagCount } from './pipeline';

interface TagFilterSectionProps {
  tags: readonly TagCount[];
  selectedTags: readonly string[];
  onTagClick: (tag: string) => void;
}

/** The sidebar's tags, collapsed at first. */
export function TagFilterSection({ tags, selectedTags, onTagClick }: TagFilterSectionProps) {
  const [expanded, setExpanded] = useState(false);
  if (tags.length === 0) return null;
  return (
    <div className="resource-filter-sidebar-tags">
      <button
        type="button"
        className="resource-filter-sidebar-group-toggle"
        aria-expanded={expanded}
        aria-label={expanded ? 'Collapse tags' : `Expand tags (${tags.length} tags)`}
        onClick={(event) => {
          // The chevron only shows the state; a click on it is not taken.
          if ((event.target as Element).closest('.resource-filter-sidebar-chevron')) return;
          setExpanded((open) => !open);
        }}
      >
        <span>Tags{expanded ? '' : ` (${tags.length})`}</span>
        <ExpandMoreIcon
          className={`resource-filter-sidebar-chevron${expanded ? ' resource-filter-sidebar-chevron--open' : ''}`}
          fontSize="small"
        />
      </button>
      {expanded &&
        tags.map(({ tag, count }) => {
          const selected = selectedTags.includes(tag);
          return (
            <Tooltip key={tag} title={tag} placement="bottom-start">
              <button
                type="button"
                className={`resource-filter-sidebar-item${selected ? ' resource-filter-sidebar-item--selected' : ''}`}
                aria-pressed={selected}
                aria-label={`Filter by tag ${tag}, ${count} items`}
                onClick={() => onTagClick(tag)}
              >
                <LocalOfferOutlinedIcon className="resource-filter-sidebar-item-icon" fontSize="small" />
                <span className="resource-filter-sidebar-item-label">{tag}</span>
                <span className="resource-filter-sidebar-item-count">{count}</span>
              </button>
            </Tooltip>
          );
        })}
    </div>
  );
}
