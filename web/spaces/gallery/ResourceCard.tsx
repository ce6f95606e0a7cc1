import CircularProgress from '@mui/material/CircularProgress';
import { detectResourceType } from '../../foundation/links';
import type { Resource } from '../../foundation/records';
import { useAppDispatch, useAppSelector } from '../../foundation/store';
import { analysisButtonState } from './analysisStatus';
import { CardPicture } from './CardPicture';
import { LearningProgress } from './LearningProgress';
import { learningProgress } from './learningProgress';
import { openResourceInWorkspace, type OpenResourceHandlers } from './openResource';
import { PlaylistChips } from './PlaylistChips';
import type { PreviewMetadata } from './previewMetadata';
import { resourceDisplayDate } from './resourceDate';
import { ResourceMenu } from './ResourceMenu';
import { ResourceTitleEditor } from './ResourceTitleEditor';
import { SelectCheckbox } from './SelectCheckbox';
import { useNearViewport } from './useNearViewport';
import { useResourceRename } from './useResourceRename';

export interface ResourceItemProps extends OpenResourceHandlers {
  resource: Resource;
  previewMetadata: PreviewMetadata;
  onDelete: (resourceId: string) => Promise<void> | void;
  isPublic: boolean;
  selectMode: boolean;
  isSelected: boolean;
  onToggleSelect: (resourceId: string) => void;
}

export interface ResourceCardProps extends ResourceItemProps {
  onPlaylistSelect: (playlistId: string) => void;
}

/** One resource as a card: its embed or preview, title, date, analysis button, progress and menu. */
export function ResourceCard(props: ResourceCardProps) {
  const { resource, previewMetadata, isPublic, selectMode, isSelected, onToggleSelect, onPlaylistSelect, onDelete } = props;
  const dispatch = useAppDispatch();
  const status = useAppSelector((state) => state.autoAnalyze.statusMap[resource.id]?.status);
  const rename = useResourceRename(resource);
  const [pictureRef, nearViewport] = useNearViewport<HTMLDivElement>();
  if (!resource.link) return null;

  const button = analysisButtonState(status);
  const date = resourceDisplayDate(resource, previewMetadata);
  const progress = learningProgress(resource.learningCounts);
  // In select mode a click anywhere on the card, the main button included, only toggles the selection.
  const open = () => {
    if (!selectMode) openResourceInWorkspace(resource, props, dispatch);
  };
  const classes = ['resource-card'];
  if (selectMode) classes.push('resource-card--select-mode');
  if (isSelected) classes.push('resource-card--selected');

  return (
    <article className={classes.join(' ')} onClick={selectMode ? () => onToggleSelect(resource.id) : undefined}>
      {selectMode && (
        <SelectCheckbox className="resource-card-checkbox" selected={isSelected} onToggle={() => onToggleSelect(resource.id)} />
      )}
      <div className="resource-card-picture" ref={pictureRef}>
        <PlaylistChips playlists={resource.playlists ?? []} onPlaylistSelect={onPlaylistSelect} />
        <CardPicture
          kind={detectResourceType(resource.link)}
          link={resource.link}
          title={rename.draft ?? resource.title ?? ''}
          preview={previewMetadata}
          embed={nearViewport}
          onOpen={open}
        />
      </div>
      <div className="resource-card-body">
        <div className="resource-card-heading">
          {rename.draft !== null ? (
            <ResourceTitleEditor rename={rename} />
          ) : (
            <h3 className="resource-card-title">{resource.title}</h3>
          )}
          <ResourceMenu resource={resource} isPublic={isPublic} onRename={rename.start} onDelete={onDelete} />
        </div>
        {date && <p className="resource-card-date">{date}</p>}
        <button
          type="button"
          className={`create-button resource-button${button.analyzed ? ' resource-button--analyzed' : ''}`}
          onClick={open}
        >
          {button.busy && <CircularProgress size={12} color="inherit" className="resource-button-spinner" />}
          {button.label}
        </button>
        {!isPublic && progress && <LearningProgress progress={progress} />}
      </div>
    </article>
  );
}
