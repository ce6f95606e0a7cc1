import { Handle, Position, type NodeProps } from '@xyflow/react';
import { memo } from 'react';
import { detectResourceType, getResourceTypeIcon } from '../../../../foundation/links';
import type { LaidOutResourceData } from '../buildFocusGraphLayout';

export const ResourceNode = memo(function ResourceNode({ data }: NodeProps) {
  const resource = data as LaidOutResourceData;
  const title = resource.title || 'Untitled';
  const hasKind = Boolean(resource.resourceType || resource.link);
  const kind = (resource.link ? detectResourceType(resource.link) : (resource.resourceType ?? '')).toLowerCase();
  const total = resource.situationTotalCount ?? 0;
  return (
    <div className={`focus-resource-node${resource.learned ? ' focus-resource-node--learned' : ''}`} title={title}>
      <Handle type="target" position={Position.Top} className="focus-graph-handle" isConnectable={false} />
      <span className="focus-resource-node-head">
        {hasKind && (
          <span className={`focus-resource-node-kind focus-resource-node-kind--${kind}`}>
            {getResourceTypeIcon(resource.resourceType, resource.link)}
          </span>
        )}
        <span className="focus-resource-node-title">{title}</span>
      </span>
      <span className="focus-resource-node-foot">
        {resource.learned && <span className="focus-resource-node-check">✓</span>}
        {total > 0 && (
          <span className="focus-resource-node-count">
            {resource.situationLearnedCount ?? 0}/{total}
          </span>
        )}
      </span>
    </div>
  );
});
