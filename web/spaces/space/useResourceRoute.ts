import { useEffect, useRef } from 'react';
import { type Resource, type Space, ViewType } from '../../foundation/records';
import { clearAllAnalyses, clearMemory, setCurrentResource, useAppDispatch } from '../../foundation/store';

interface ResourceRouteInput {
  /** The page's own space, once it is loaded. */
  space: Space | null;
  resourceId: string | undefined;
  selectedLink: string;
  setSelectedLink: (link: string) => void;
  setViewType: (view: ViewType) => void;
}

/**
 * Opens the resource the address names, or the space's home without one. The
 * store's three updates run in the effect, after the render that noticed the
 * change, and React applies them as one update: the workspace never sees a
 * new current resource beside the old resource's analyses.
 */
export function useResourceRoute({ space, resourceId, selectedLink, setSelectedLink, setViewType }: ResourceRouteInput) {
  const dispatch = useAppDispatch();
  const lastOpened = useRef<string | null>(null);
  const sharing = space?.sharingSetting;

  useEffect(() => {
    if (!space) return;
    const switchTo = (resource: Resource | null) => {
      dispatch(clearAllAnalyses());
      dispatch(clearMemory());
      dispatch(setCurrentResource(resource));
    };
    if (resourceId) {
      const resource = space.resources?.find((r) => r.id === resourceId);
      if (!resource) return;
      setSelectedLink(resource.link ?? '');
      if (lastOpened.current === resourceId) return;
      lastOpened.current = resourceId;
      switchTo(resource);
      setViewType(ViewType.MINDMAP);
      return;
    }
    lastOpened.current = null;
    const [first] = space.resources ?? [];
    if (first && !selectedLink) setSelectedLink(first.link ?? '');
    switchTo(null);
    setViewType(ViewType.RESOURCE);
  }, [dispatch, space, sharing, selectedLink, resourceId, setSelectedLink, setViewType]);
}
