import { ViewType } from '../../foundation/records';
import type { SortOption } from '../gallery/pipeline';
import { MapHeaderHome } from './MapHeaderHome';
import { MapHeaderWorkspace } from './MapHeaderWorkspace';

export type ResourceViewMode = 'card' | 'list';

export interface MapHeaderProps {
  currentView: ViewType;
  spaceId: string;
  spaceName: string | null;
  contentTitle: string | null;
  contentLink: string | null;
  onViewTypeChange: (view: ViewType) => void;
  onEdit: () => void;
  isPublic: boolean;
  resourceViewMode?: ResourceViewMode;
  onResourceViewModeChange: (mode: ResourceViewMode) => void;
  isEditingResourceTitle?: boolean;
  resourceTitleEditValue?: string;
  onResourceTitleEditChange?: (text: string) => void;
  onSaveResourceTitle?: () => void;
  onCancelResourceTitle?: () => void;
  selectMode?: boolean;
  onSelectModeToggle: () => void;
  resourceSortOption: SortOption;
  onResourceSortOptionChange: (option: SortOption) => void;
  setOpenResourceSideBar: (open: boolean) => void;
  /** Given only when the viewer may delete the open resource. */
  onDeleteResource?: () => void;
}

/** The space page's header: the space's home form, or the breadcrumb form while a resource is open. */
export function MapHeader(props: MapHeaderProps) {
  return (
    <header className="map-header">
      {props.currentView === ViewType.RESOURCE ? <MapHeaderHome {...props} /> : <MapHeaderWorkspace {...props} />}
    </header>
  );
}
