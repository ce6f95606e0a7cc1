import type { Resource } from '../../foundation/records';
import type { OpenResourceHandlers } from './openResource';
import type { PreviewMetadata } from './previewMetadata';
import { ResourceListItem } from './ResourceListItem';

export interface ResourceListProps extends OpenResourceHandlers {
  resources: readonly Resource[];
  previewMetadataMap: ReadonlyMap<string, PreviewMetadata>;
  onDelete: (resourceId: string) => Promise<void> | void;
  isPublic: boolean;
  selectMode: boolean;
  selectedResourceIds: ReadonlySet<string>;
  onToggleSelect: (resourceId: string) => void;
}

/** The page's resources as rows numbered from 1. */
export function ResourceList({ resources, previewMetadataMap, selectedResourceIds, ...handlers }: ResourceListProps) {
  return (
    <div className="resource-list-container">
      <div className="resource-list">
        {resources.map((resource, i) => (
          <ResourceListItem
            key={resource.id}
            {...handlers}
            resource={resource}
            index={i + 1}
            previewMetadata={previewMetadataMap.get(resource.id) ?? { title: resource.title ?? '', image: '' }}
            isSelected={selectedResourceIds.has(resource.id)}
          />
        ))}
      </div>
    </div>
  );
}
