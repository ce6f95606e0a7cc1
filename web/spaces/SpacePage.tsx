import { useState } from 'react';
import { useNavigate, useParams, useSearchParams } from 'react-router';
import { ViewType } from '../foundation/records';
import { selectCurrentSpace, selectCurrentUser, useAppSelector } from '../foundation/store';
import { DiscoveryLayout } from '../workspace';
import { NoSpaceMessage } from './gallery/NoSpaceMessage';
import { ResourceGallery } from './gallery/ResourceGallery';
import type { SortOption } from './gallery/pipeline';
import { MapHeader, type ResourceViewMode } from './space/MapHeader';
import { SpaceEditor } from './space/SpaceEditor';
import { SpaceLoadingSpinner } from './space/SpaceLoadingSpinner';
import { spaceResourcePath } from './space/spaceAddress';
import { useDeleteResource } from './space/useDeleteResource';
import { useResourceRoute } from './space/useResourceRoute';
import { useResourceTitleEdit } from './space/useResourceTitleEdit';
import { useSpaceLoad } from './space/useSpaceLoad';

export interface SpacePageProps {
  isPublic?: boolean;
}

/**
 * The screen of "/open-space/:spaceId/:resourceId?" and, for share links,
 * "/public/spaces/:spaceId/:resourceId?". Another space is another page: its
 * selection, select mode, editor and workspace never carry over.
 */
export function SpacePage({ isPublic = false }: SpacePageProps) {
  const { spaceId = '' } = useParams();
  return <SpaceScreen key={spaceId} spaceId={spaceId} isPublic={isPublic} />;
}

function SpaceScreen({ spaceId, isPublic }: { spaceId: string; isPublic: boolean }) {
  const { resourceId } = useParams();
  const [query] = useSearchParams();
  const navigate = useNavigate();
  const currentUser = useAppSelector(selectCurrentUser);
  const storedSpace = useAppSelector(selectCurrentSpace);
  const currentResource = useAppSelector((state) => state.resources.currentResource);

  // The store may still hold the space the user came from; this page shows only its own.
  const space = storedSpace?.id === spaceId ? storedSpace : null;
  const isOwner = space !== null && currentUser !== null && currentUser.id === space.user?.id;
  const ownerControls = isOwner && !isPublic;

  const queryToken = query.get('token');
  const [shareToken, setShareToken] = useState(queryToken);
  if (queryToken !== null && queryToken !== shareToken) setShareToken(queryToken);
  const address = { spaceId, isPublic, shareToken };

  const [selectedLink, setSelectedLink] = useState('');
  const [viewType, setViewType] = useState<ViewType>(ViewType.RESOURCE);
  const [resourceViewMode, setResourceViewMode] = useState<ResourceViewMode>('card');
  const [selectMode, setSelectMode] = useState(false);
  const [sortOption, setSortOption] = useState<SortOption>('date-desc');
  const [mindmapGraphTab, setMindmapGraphTab] = useState('signal');
  const [editorOpen, setEditorOpen] = useState(false);
  const [leftPanelWidth, setLeftPanelWidth] = useState(400);
  const [rightPanelOpen, setRightPanelOpen] = useState(false);
  const [rightPanelTab, setRightPanelTab] = useState('comments');
  const [resourceSidebarOpen, setResourceSidebarOpen] = useState(false);

  const loading = useSpaceLoad(spaceId, queryToken, query.toString());
  useResourceRoute({ space, resourceId, selectedLink, setSelectedLink, setViewType });
  const titleEdit = useResourceTitleEdit(currentResource, ownerControls && Boolean(resourceId));
  const deleteResource = useDeleteResource({ spaceId, homePath: spaceResourcePath(address), currentResource });

  const openEditor = () => setEditorOpen(true);
  const changeView = (view: ViewType) => {
    setViewType(view);
    if (view === ViewType.RESOURCE) {
      setEditorOpen(false);
      navigate(spaceResourcePath(address));
    }
  };
  const deleteOpenResource =
    ownerControls && currentResource ? () => void deleteResource(currentResource.id) : undefined;

  return (
    <div className="space-page">
      <MapHeader
        currentView={viewType}
        spaceId={spaceId}
        spaceName={space?.title ?? null}
        contentTitle={currentResource?.title ?? null}
        contentLink={currentResource?.link ?? null}
        onViewTypeChange={changeView}
        onEdit={openEditor}
        isPublic={isPublic}
        resourceViewMode={resourceViewMode}
        onResourceViewModeChange={setResourceViewMode}
        isEditingResourceTitle={titleEdit.isEditing}
        resourceTitleEditValue={titleEdit.value}
        onResourceTitleEditChange={titleEdit.change}
        onSaveResourceTitle={() => void titleEdit.save()}
        onCancelResourceTitle={titleEdit.cancel}
        selectMode={selectMode}
        onSelectModeToggle={() => setSelectMode((on) => !on)}
        resourceSortOption={sortOption}
        onResourceSortOptionChange={setSortOption}
        setOpenResourceSideBar={setResourceSidebarOpen}
        onDeleteResource={deleteOpenResource}
      />
      {editorOpen && space && (
        <SpaceEditor userSpace={space} onDiscover={() => setEditorOpen(false)} onCancel={() => setEditorOpen(false)} />
      )}
      {loading ? (
        <SpaceLoadingSpinner />
      ) : !space ? (
        <NoSpaceMessage />
      ) : viewType === ViewType.RESOURCE ? (
        <ResourceGallery
          setViewType={setViewType}
          setSelectedLink={setSelectedLink}
          onResourceSelect={(id) => navigate(spaceResourcePath(address, id))}
          isPublic={isPublic}
          viewMode={resourceViewMode}
          selectMode={selectMode && !isPublic}
          onSelectModeChange={setSelectMode}
          sortOption={sortOption}
          openSidebar={resourceSidebarOpen}
          setOpenSideBar={setResourceSidebarOpen}
          onSpaceSettings={ownerControls ? openEditor : undefined}
        />
      ) : (
        <DiscoveryLayout
          key={selectedLink}
          userSpace={space}
          selectedLink={selectedLink}
          viewType={viewType}
          setViewType={setViewType}
          setSelectedLink={setSelectedLink}
          mindmapGraphTab={mindmapGraphTab}
          onMindmapGraphTabChange={setMindmapGraphTab}
          isPublic={isPublic}
          accessToken={shareToken ?? undefined}
          leftPanelWidth={leftPanelWidth}
          onLeftPanelWidthChange={setLeftPanelWidth}
          rightPanelOpen={rightPanelOpen}
          rightPanelTab={rightPanelTab}
          onCloseRightPanel={() => setRightPanelOpen(false)}
          onOpenRightPanel={(tab = 'comments') => {
            setRightPanelTab(tab);
            setRightPanelOpen(true);
          }}
          onRightPanelTabChange={setRightPanelTab}
          onDeleteResource={ownerControls && resourceId ? (id) => deleteResource(id ?? currentResource?.id) : undefined}
          onSpaceSettings={ownerControls ? openEditor : undefined}
        />
      )}
    </div>
  );
}
