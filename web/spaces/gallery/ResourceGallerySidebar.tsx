import AddIcon from '@mui/icons-material/Add';
import { useState } from 'react';
import type { Playlist } from '../../foundation/records';
import { isPlaylistFilterKey, playlistFilterKey, resourceCategories, type ResourceCategoryId, type TagCount } from './pipeline';
import { PlaylistFilterRow } from './PlaylistFilterRow';
import { PlaylistNameEditor } from './PlaylistNameEditor';
import { ResourceFilterItem } from './ResourceFilterItem';
import { TagFilterSection } from './TagFilterSection';

export interface ResourceGallerySidebarProps {
  selectedCategory: string;
  onCategoryChange: (key: string) => void;
  counts: Record<ResourceCategoryId, number>;
  totalCount: number;
  playlists: readonly Playlist[];
  /** The number of the selected playlist's visible resources. */
  selectedPlaylistCount: number;
  /** Resolves true once the playlist exists; on false the editor stays open with the typed name. */
  onCreatePlaylist?: (name: string) => Promise<boolean>;
  onEditPlaylist?: (playlistId: string, name: string) => Promise<void>;
  onRequestDeletePlaylist?: (playlistId: string, name: string) => void;
  tags: readonly TagCount[];
  selectedTags: readonly string[];
  onTagClick: (tag: string) => void;
}

/** The gallery's filters: all resources, the content types, the playlists and the tags. */
export function ResourceGallerySidebar({
  selectedCategory,
  onCategoryChange,
  counts,
  totalCount,
  playlists,
  selectedPlaylistCount,
  onCreatePlaylist,
  onEditPlaylist,
  onRequestDeletePlaylist,
  tags,
  selectedTags,
  onTagClick,
}: ResourceGallerySidebarProps) {
  const [creating, setCreating] = useState(false);
  const [all, ...types] = resourceCategories;
  const item = (category: (typeof resourceCategories)[number], count: number) => (
    <ResourceFilterItem
      key={category.id}
      id={category.id}
      label={category.label}
      count={count}
      isSelected={selectedCategory === category.id}
      onSelect={() => onCategoryChange(category.id)}
    />
  );

  return (
    <nav className="resource-filter-sidebar" aria-label="Filter by type and playlists">
      {item(all, totalCount)}
      <h2 className="resource-filter-sidebar-group">Content types</h2>
      {types.map((category) => item(category, counts[category.id]))}
      <h2 className="resource-filter-sidebar-group">Playlists</h2>
      {onCreatePlaylist &&
        (creating ? (
          <PlaylistNameEditor
            initialName=""
            submitLabel="Add"
            onSubmit={onCreatePlaylist}
            onCancel={() => setCreating(false)}
          />
        ) : (
          <button
            type="button"
            className="resource-filter-sidebar-item resource-filter-sidebar-action"
            aria-label="Create new playlist"
            onClick={() => setCreating(true)}
          >
            <AddIcon className="resource-filter-sidebar-item-icon" fontSize="small" />
            <span className="resource-filter-sidebar-item-label">New playlist</span>
          </button>
        ))}
      {playlists.map((playlist) => {
        const key = playlistFilterKey(playlist.id);
        const selected = isPlaylistFilterKey(selectedCategory) && selectedCategory === key;
        return (
          <PlaylistFilterRow
            key={playlist.id}
            playlist={playlist}
            count={selected ? selectedPlaylistCount : (playlist.resourceCount ?? 0)}
            isSelected={selected}
            onSelect={() => onCategoryChange(key)}
            onRename={onEditPlaylist && ((name) => onEditPlaylist(playlist.id, name))}
            onRequestDelete={onRequestDeletePlaylist && (() => onRequestDeletePlaylist(playlist.id, playlist.name))}
          />
        );
      })}
      {playlists.length === 0 && !onCreatePlaylist && <p className="resource-filter-sidebar-empty">No playlists yet</p>}
      <TagFilterSection tags={tags} selectedTags={selectedTags} onTagClick={onTagClick} />
    </nav>
  );
}
