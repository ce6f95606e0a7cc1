import { flushSync } from 'react-dom';
import { ViewType } from '../../foundation/records/enums';
import type { Resource } from '../../foundation/records/records';
import type { AppDispatch } from '../../foundation/store/store';
import { clearMemory } from '../../foundation/store/memorySlice';
import { clearAllAnalyses, setCurrentResource } from '../../foundation/store/resourceSlice';

/** How a card or row hands a resource to the workspace: the gallery's own props. */
export interface OpenResourceHandlers {
  setViewType: (view: ViewType) => void;
  setSelectedLink: (link: string) => void;
  onResourceSelect?: (resourceId: string) => void;
}

/**
 * Opens a resource in the workspace. The store's three updates are drawn in
 * one synchronous render before the view changes, so the workspace never
 * starts with the previous resource's analyses or memory.
 */
export function openResourceInWorkspace(resource: Resource, handlers: OpenResourceHandlers, dispatch: AppDispatch): void {
  handlers.onResourceSelect?.(resource.id);
  handlers.setSelectedLink(resource.link ?? '');
  flushSync(() => {
    dispatch(clearAllAnalyses());
    dispatch(clearMemory());
    dispatch(setCurrentResource(resource));
  });
  handlers.setViewType(ViewType.MINDMAP);
}
