import ContentCopyIcon from '@mui/icons-material/ContentCopy';
import DeleteOutlineIcon from '@mui/icons-material/DeleteOutlined';
import OpenInNewIcon from '@mui/icons-material/OpenInNew';
import IconButton from '@mui/material/IconButton';
import { useState } from 'react';
import { ViewType } from '../../foundation/records';
import { openExternalUrl } from '../../foundation/opener';
import { MapActionBar } from '../actions/MapActionBar';
import { copyLinkToClipboard } from '../common/copyLink';
import { DangerDialog } from '../common/DangerDialog';
import type { MapHeaderProps } from './MapHeader';
import { ResourceTitleEditForm } from './ResourceTitleEditForm';

/** The header while a resource is open: the way back home, the resource's title and its link actions. */
export function MapHeaderWorkspace(props: MapHeaderProps) {
  const { currentView, spaceId, spaceName, contentTitle, contentLink, onViewTypeChange, onEdit, isPublic, onDeleteResource } =
    props;
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  return (
    <div className="map-header-workspace">
      {(spaceName || contentTitle) && (
        <nav className="map-header-breadcrumb" aria-label="Breadcrumb">
          <button
            type="button"
            className="map-header-back"
            title="Back to Home"
            onClick={() => onViewTypeChange(ViewType.RESOURCE)}
          >
            <span aria-hidden="true">←</span> {spaceName || 'Space'}
          </button>
          {contentTitle && (
            <>
              <span className="map-header-separator" aria-hidden="true">
                &gt;
              </span>
              {props.isEditingResourceTitle ? (
                <ResourceTitleEditForm {...props} />
              ) : (
                <span className="map-header-resource-title" title={contentTitle}>
                  {contentTitle}
                </span>
              )}
              {contentLink && (
                <span className="map-header-link-actions">
                  <IconButton size="small" aria-label="Copy link" title="Copy link" onClick={() => void copyLinkToClipboard(contentLink)}>
                    <ContentCopyIcon fontSize="inherit" />
                  </IconButton>
                  <IconButton
                    size="small"
                    aria-label="Open in new tab"
                    title="Open in new tab"
                    onClick={() => void openExternalUrl(contentLink)}
                  >
                    <OpenInNewIcon fontSize="inherit" />
                  </IconButton>
                  {onDeleteResource && (
                    <IconButton
                      size="small"
                      className="map-header-delete"
                      aria-label="Delete resource"
                      title="Delete resource"
                      onClick={() => setConfirmingDelete(true)}
                    >
                      <DeleteOutlineIcon fontSize="inherit" />
                    </IconButton>
                  )}
                </span>
              )}
            </>
          )}
        </nav>
      )}
      <MapActionBar viewType={currentView} onEdit={onEdit} spaceId={spaceId} isPublic={isPublic} />
      {onDeleteResource && (
        <DangerDialog
          open={confirmingDelete}
          title="Delete Resource"
          text="Are you sure you want to delete this resource? This cannot be undone."
          confirmLabel="Delete"
          onCancel={() => setConfirmingDelete(false)}
          onConfirm={() => {
            setConfirmingDelete(false);
            onDeleteResource();
          }}
        />
      )}
    </div>
  );
}
