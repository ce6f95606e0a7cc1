import { useState, type MouseEvent } from 'react';
import toast from 'react-hot-toast';
import { MdContentCopy, MdDeleteOutline, MdOpenInNew } from 'react-icons/md';
import { Link, useNavigate, useParams, useSearchParams } from 'react-router';
import { ConfirmationDialog } from '../../foundation/dialogs';
import { openExternalUrl } from '../../foundation/opener';
import type { Resource } from '../../foundation/records';
import { spaceResourcePath } from '../../spaces';

interface ResourceDirectoryProps {
  resources: Resource[];
  openResourceId: string | undefined;
  isPublic: boolean;
  getResourceInsightStatus: (resource: Resource) => string | null | undefined;
  onDeleteResource?: (resourceId: string) => Promise<void>;
  /** A row opened its resource in place. */
  onOpened: (resource: Resource) => void;
}

const STATUS_LABELS: Record<string, { label: string; modifier: string }> = {
  analyzing: { label: 'analyzing…', modifier: 'analyzing' },
  done: { label: 'complete', modifier: 'complete' },
};
const PENDING = { label: 'pending', modifier: 'pending' };

/** A row's status: the workspace's word when it has one, else done once some tag has highlights. */
export function resourceInsightStatus(resource: Resource, fromParent: string | null | undefined): string {
  if (fromParent) return fromParent;
  return Object.values(resource.tagHighlights ?? {}).some((tag) => (tag?.count ?? 0) > 0) ? 'done' : 'pending';
}

async function copyLink(link: string | undefined) {
  if (!link) {
    toast.error('No link to copy');
    return;
  }
  try {
    await navigator.clipboard.writeText(link);
    toast.success('Link copied');
  } catch {
    toast.error('Failed to copy link');
  }
}

const isModified = (event: MouseEvent) => event.metaKey || event.ctrlKey || event.shiftKey;

/** The space's resources, each opening in place, with its status, copy, open and delete actions. */
export function ResourceDirectory({ resources, openResourceId, isPublic, getResourceInsightStatus, onDeleteResource, onOpened }: ResourceDirectoryProps) {
  const { spaceId } = useParams();
  const [search] = useSearchParams();
  const navigate = useNavigate();
  const [pendingDelete, setPendingDelete] = useState<string | null>(null);
  const shareToken = search.get('token');

  return (
    <div className="resource-directory">
      <ul className="resource-directory-list">
        {resources.map((resource) => {
          const status = STATUS_LABELS[resourceInsightStatus(resource, getResourceInsightStatus(resource))] ?? PENDING;
          const title = resource.title || 'Untitled';
          const path = resource.link && spaceId ? spaceResourcePath({ spaceId, isPublic, shareToken }, resource.id) : null;
          const open = (event: MouseEvent) => {
            if (isModified(event) || !path) return;
            event.preventDefault();
            navigate(path);
            onOpened(resource);
          };
          const rowClass = `resource-directory-row${resource.id === openResourceId ? ' resource-directory-row--open' : ''}`;
          return (
            <li key={resource.id} className={rowClass}>
              {path ? (
                <Link className="resource-directory-title" to={path} onClick={open}>
                  {title}
                </Link>
              ) : (
                <span className="resource-directory-title">{title}</span>
              )}
              <span className={`resource-directory-chip resource-directory-chip--${status.modifier}`}>{status.label}</span>
              <button type="button" className="resource-directory-action" title="Copy link" aria-label="Copy link" onClick={() => void copyLink(resource.link)}>
                <MdContentCopy aria-hidden />
              </button>
              {resource.link && (
                <button
                  type="button"
                  className="resource-directory-action"
                  title="Open in new tab"
                  aria-label="Open in new tab"
                  onClick={() => void openExternalUrl(resource.link)}
                >
                  <MdOpenInNew aria-hidden />
                </button>
              )}
              {!isPublic && onDeleteResource && (
                <button
                  type="button"
                  className="resource-directory-action resource-directory-action--delete"
                  title="Delete resource"
                  aria-label="Delete resource"
                  onClick={() => setPendingDelete(resource.id)}
                >
                  <MdDeleteOutline aria-hidden />
                </button>
              )}
            </li>
          );
        })}
      </ul>
      <ConfirmationDialog
        isOpen={pendingDelete !== null}
        onClose={() => setPendingDelete(null)}
        onConfirm={() => {
          const id = pendingDelete;
          setPendingDelete(null);
          if (id && onDeleteResource) void onDeleteResource(id);
        }}
        title="Delete Resource"
        message="Are you sure you want to delete this resource? This cannot be undone."
        confirmText="Delete"
        cancelText="Cancel"
        type="danger"
      />
    </div>
  );
}
