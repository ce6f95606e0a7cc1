import { useMemo, useRef, useState } from 'react';
import { deleteResource } from '../../foundation/api';
import type { Resource, Space, ViewType } from '../../foundation/records';
import { selectCurrentSpace, selectCurrentUser, useAppDispatch, useAppSelector } from '../../foundation/store';
import { DangerDialog } from '../common/DangerDialog';
import { CloneSpaceButton } from './CloneSpaceButton';
import { GalleryPager } from './GalleryPager';
import { NoSpaceMessage } from './NoSpaceMessage';
import { buildGalleryView, playlistFilterKey, playlistIdOfKey, type SortOption } from './pipeline';
import { buildPreviewMetadata } from './previewMetadata';
import { ResourceCard } from './ResourceCard';
import { ResourceGallerySidebar } from './ResourceGallerySidebar';
import { ResourceList } from './ResourceList';
import { SelectionBar } from './SelectionBar';
import { SpaceSettingsButton } from './SpaceSettingsButton';
import { bulkDeleteQuestion, useBulkDelete } from './useBulkDelete';
import { usePlaylistActions } from './usePlaylistActions';
import { usePlaylists } from './usePlaylists';

export interface ResourceGalleryProps {
  setViewType: (view: ViewType) => void;
  setSelectedLink: (link: string) => void;
  onResourceSelect?: (resourceId: string) => void;
  /** Whether the filter sidebar is open as a drawer on narrow windows. */
  openSidebar: boolean;
  setOpenSideBar: (open: boolean) => void;
  isPublic?: boolean;
  viewMode: 'card' | 'list';
  selectMode: boolean;
  onSelectModeChange: (on: boolean) => void;
  sortOption: SortOption;
  /** Given to the owner outside public view. */
  onSpaceSettings?: () => void;
}

/** The space's home: its resources as cards or a list, with filters, pages, playlists and select mode. */
export function ResourceGallery(props: ResourceGalleryProps) {
  const space = useAppSelector(selectCurrentSpace);
  if (!space) return <NoSpaceMessage />;
  return <GalleryOfSpace {...props} space={space} />;
}

/** The local copy of the space's resources, taken again whenever the store's space changes and has a list. */
function useLocalResources(space: Space) {
  const [copy, setCopy] = useState({ source: space, resources: space.resources ?? [] });
  if (copy.source !== space && space.resources) setCopy({ source: space, resources: space.resources });
  const drop = (resourceId: string) =>
    setCopy((held) => ({ ...held, resources: held.resources.filter((r) => r.id !== resourceId) }));
  return [copy.resources, drop] as const;
}

function GalleryOfSpace({
  space,
  setViewType,
  setSelectedLink,
  onResourceSelect,
  openSidebar,
  setOpenSideBar,
  isPublic = false,
  viewMode,
  selectMode,
  onSelectModeChange,
  sortOption,
  onSpaceSettings,
}: ResourceGalleryProps & { space: Space }) {
  const dispatch = useAppDispatch();
  const currentUser = useAppSelector(selectCurrentUser);
  const isOwner = currentUser !== null && currentUser.id === space.user?.id;
  const rootRef = useRef<HTMLDivElement>(null);
  const [resources, dropResource] = useLocalResources(space);
  const [category, setCategory] = useState('all');
  const [selectedTags, setSelectedTags] = useState<string[]>([]);
  const [selectedIds, setSelectedIds] = useState<ReadonlySet<string>>(new Set());

  // The page goes back to 1 whenever the space, the tag, the category or the sort changes.
  const pageScope = [space.id, selectedTags[0] ?? '', category, sortOption].join('\n');
  const [pageAt, setPageAt] = useState({ scope: pageScope, page: 1 });
  const requestedPage = pageAt.scope === pageScope ? pageAt.page : 1;

  // Leaving select mode empties the selection.
  if (!selectMode && selectedIds.size > 0) setSelectedIds(new Set());

  const selectedPlaylistId = playlistIdOfKey(category);
  const playlists = usePlaylists(space.id, selectedPlaylistId);
  const view = useMemo(
    () =>
      buildGalleryView({
        resources,
        selectedTags,
        category,
        playlistDetails: playlists.details,
        sortOption,
        page: requestedPage,
      }),
    [resources, selectedTags, category, playlists.details, sortOption, requestedPage],
  );
  const previews = useMemo(() => new Map(view.pageItems.map((r) => [r.id, buildPreviewMetadata(r)])), [view.pageItems]);

  const clearSelection = () => {
    setSelectedIds(new Set());
    onSelectModeChange(false);
  };
  const playlistActions = usePlaylistActions({
    spaceId: space.id,
    playlists,
    onDeletingSelected: (id) => {
      if (category === playlistFilterKey(id)) setCategory('all');
    },
    onSelectionDone: clearSelection,
  });
  const bulkDelete = useBulkDelete({
    onDeleted: (id) => {
      dropResource(id);
      setSelectedIds((held) => new Set([...held].filter((held) => held !== id)));
    },
    onAllDeleted: clearSelection,
  });

  const selected: Resource[] = resources.filter((r) => selectedIds.has(r.id));
  const toggleSelect = (id: string) =>
    setSelectedIds((held) => {
      const next = new Set(held);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  const deleteOne = async (id: string) => {
    try {
      await dispatch(deleteResource(id)).unwrap();
      dropResource(id);
    } catch {
      // A failed single deletion changes nothing, and says nothing.
    }
  };
  const changePage = (page: number) => {
    setPageAt({ scope: pageScope, page });
    window.scrollTo({ top: 0, behavior: 'smooth' });
    rootRef.current?.closest('.space-page')?.scrollTo({ top: 0, behavior: 'smooth' });
  };
  const itemProps = {
    setViewType,
    setSelectedLink,
    onResourceSelect,
    isPublic,
    selectMode,
    onToggleSelect: toggleSelect,
    onDelete: deleteOne,
  };

  return (
    <div className="resource-gallery" ref={rootRef}>
      <div className={`resource-gallery-sidebar-panel${openSidebar ? ' resource-gallery-sidebar-panel--open' : ''}`}>
        <ResourceGallerySidebar
          selectedCategory={category}
          onCategoryChange={(key) => {
            setCategory(key);
            setOpenSideBar(false);
          }}
          counts={view.counts}
          totalCount={view.counts.all}
          playlists={playlists.playlists}
          selectedPlaylistCount={view.visible.length}
          onCreatePlaylist={isPublic ? undefined : playlistActions.create}
          onEditPlaylist={isPublic ? undefined : playlistActions.rename}
          onRequestDeletePlaylist={isPublic ? undefined : playlistActions.requestDelete}
          tags={view.tags}
          selectedTags={selectedTags}
          onTagClick={(tag) => setSelectedTags((held) => (held[0] === tag ? [] : [tag]))}
        />
      </div>
      {openSidebar && <div className="resource-gallery-sidebar-overlay" onClick={() => setOpenSideBar(false)} />}
      <div className="resource-gallery-main">
        <div className="resource-gallery-header">
          <div className="resource-gallery-actions">
            <CloneSpaceButton space={space} />
            {onSpaceSettings && isOwner && !isPublic && <SpaceSettingsButton onSpaceSettings={onSpaceSettings} />}
          </div>
          {view.pager && <GalleryPager text={view.pager} page={view.page} pages={view.pages} onPageChange={changePage} />}
        </div>
        {selectMode && selected.length > 0 && (
          <SelectionBar
            selected={selected}
            playlists={playlists.playlists}
            onAddTo={(playlist) => void playlistActions.addTo(playlist, selected.map((r) => r.id))}
            onRemoveFrom={(playlist) => void playlistActions.removeFrom(playlist, selected)}
            onDelete={bulkDelete.ask}
            onClear={clearSelection}
          />
        )}
        {view.pageItems.length === 0 ? (
          <p className="resource-gallery-empty">No resources found</p>
        ) : viewMode === 'list' ? (
          <ResourceList {...itemProps} resources={view.pageItems} previewMetadataMap={previews} selectedResourceIds={selectedIds} />
        ) : (
          <div className="resource-gallery-grid">
            {view.pageItems.map((resource) => (
              <ResourceCard
                key={resource.id}
                {...itemProps}
                resource={resource}
                previewMetadata={previews.get(resource.id) ?? buildPreviewMetadata(resource)}
                isSelected={selectedIds.has(resource.id)}
                onPlaylistSelect={(id) => setCategory(playlistFilterKey(id))}
              />
            ))}
          </div>
        )}
      </div>
      <DangerDialog
        open={bulkDelete.open}
        title="Delete Resources"
        text={bulkDeleteQuestion(selected.length)}
        confirmLabel="Delete"
        busyLabel={bulkDelete.deleting ? 'Deleting…' : null}
        onCancel={bulkDelete.cancel}
        onConfirm={() => void bulkDelete.confirm(selected.map((r) => r.id))}
      />
      <DangerDialog
        open={playlistActions.deletion !== null}
        title="Delete playlist?"
        text={`Delete playlist "${playlistActions.deletion?.name ?? ''}"? Resources in the space are not deleted.`}
        confirmLabel="Delete"
        busyLabel={playlistActions.deletion?.deleting ? 'Deleting…' : null}
        onCancel={playlistActions.cancelDelete}
        onConfirm={() => void playlistActions.confirmDelete()}
      />
    </div>
  );
}
