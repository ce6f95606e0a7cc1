import { flushSync } from 'react-dom';
import { type Resource, ViewType } from '../../foundation/records';
import { clearAllAnalyses, clearMemory, type FoundationDispatch, setCurrentResource } from '../../foundation/store';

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
export function openResourceInWorkspace(resource: Resource, handlers: OpenResourceHandlers, dispatch: FoundationDispatch): void {
  handlers.onResourceSelect?.(resource.id);
  handlers.setSelectedLink(resource.link ?? '');
  flushSync(() => {
    dispatch(clearAllAnalyses());
    dispatch(clearMemory());
    dispatch(setCurrentResource(resource));
  });
  handlers.setViewType(ViewType.MINDMAP);
}
