import ContentCopyIcon from '@mui/icons-material/ContentCopy';
import DownloadIcon from '@mui/icons-material/Download';
import EditIcon from '@mui/icons-material/Edit';
import FileCopyIcon from '@mui/icons-material/FileCopyOutlined';
import SettingsIcon from '@mui/icons-material/Settings';
import ShareIcon from '@mui/icons-material/Share';
import Button from '@mui/material/Button';
import IconButton from '@mui/material/IconButton';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import Tooltip from '@mui/material/Tooltip';
import { useState } from 'react';
import toast from 'react-hot-toast';
import { ViewType } from '../../foundation/records';
import { useAppSelector } from '../../foundation/store';
import { CloneSpaceDialog } from '../common/CloneSpaceDialog';
import { useMenuChoice } from '../common/useMenuChoice';
import { ShareSpaceDialog } from '../sharing/ShareSpaceDialog';
import { useSharing } from '../sharing/useSharing';
import { downloadHighlightsPdf, downloadMapPdf, downloadMapPng, downloadQuestionsPdf } from './downloads';
import { SpacePeople } from './SpacePeople';
import { buildHighlightsText, buildMapMarkdown, buildQuestionsText, type ExportSource } from './textExports';

export interface MapActionBarProps {
  viewType: ViewType;
  onEdit: () => void;
  spaceId: string;
  isPublic: boolean;
}

const copies = [
  { label: 'Copy map', what: 'map', build: buildMapMarkdown },
  { label: 'Copy highlights', what: 'highlights', build: buildHighlightsText },
  { label: 'Copy questions', what: 'questions', build: buildQuestionsText },
] as const;

const downloads = [
  { label: 'Download map (.png)', run: downloadMapPng },
  { label: 'Download map (PDF)', run: downloadMapPdf },
  { label: 'Download highlights (PDF)', run: downloadHighlightsPdf },
  { label: 'Download questions (PDF)', run: downloadQuestionsPdf },
] as const;

const belowRight = {
  anchorOrigin: { vertical: 'bottom', horizontal: 'right' },
  transformOrigin: { vertical: 'top', horizontal: 'right' },
} as const;

function useExportSource(): ExportSource {
  const resource = useAppSelector((state) => state.resources.currentResource);
  const analysis = useAppSelector((state) => state.resources.currentAnalysis);
  const questions = useAppSelector((state) => state.resources.currentQuestionAnalysis);
  return { resource, analysis, questions };
}

/** The actions at the right of the space page's header: who can see the space, copies, downloads, clone and settings. */
export function MapActionBar({ viewType, onEdit, spaceId, isPublic }: MapActionBarProps) {
  const sharing = useSharing();
  const source = useExportSource();
  const [sharingOpen, setSharingOpen] = useState(false);
  const [cloning, setCloning] = useState(false);
  const [settingsActive, setSettingsActive] = useState(false);
  const [copyAnchor, setCopyAnchor] = useState<HTMLElement | null>(null);
  const downloadMenu = useMenuChoice();
  const ownerControls = sharing.isOwner && !isPublic;
  const openSharing = () => setSharingOpen(true);

  const dialogs = (
    <>
      <ShareSpaceDialog open={sharingOpen} onClose={() => setSharingOpen(false)} sharing={sharing} />
      <CloneSpaceDialog open={cloning} onClose={() => setCloning(false)} spaceId={spaceId} failureText={() => 'Failed to clone space'} />
    </>
  );

  if (viewType === ViewType.RESOURCE && !source.resource) {
    return (
      <div className="map-action-bar map-action-bar--toolbar">
        {ownerControls && (
          <>
            <Button className="map-action-bar-share" size="small" variant="outlined" startIcon={<ShareIcon />} onClick={openSharing}>
              Share
            </Button>
            <Button className="map-action-bar-edit" size="small" variant="outlined" startIcon={<EditIcon />} onClick={onEdit}>
              Edit
            </Button>
          </>
        )}
        {dialogs}
      </div>
    );
  }

  const copy = async (item: (typeof copies)[number]) => {
    const text = item.build(source);
    if (text === '') {
      toast.error(`No ${item.what} to copy`);
      return;
    }
    setCopyAnchor(null);
    try {
      await navigator.clipboard.writeText(text);
      toast.success(`Copied ${item.what}`);
    } catch {
      toast.error('Failed to copy');
    }
  };

  return (
    <div className="map-action-bar">
      <SpacePeople space={sharing.space} isOwner={sharing.isOwner} ownerControls={ownerControls} onOpenSharing={openSharing} />
      {source.resource && (
        <>
          <Tooltip title="Copy">
            <IconButton className="map-action-bar-button" aria-label="Copy options" aria-haspopup="menu" onClick={(event) => setCopyAnchor(event.currentTarget)}>
              <ContentCopyIcon fontSize="small" />
            </IconButton>
          </Tooltip>
          <Menu anchorEl={copyAnchor} open={copyAnchor !== null} onClose={() => setCopyAnchor(null)} {...belowRight}>
            {copies.map((item) => (
              <MenuItem key={item.what} onClick={() => void copy(item)}>
                {item.label}
              </MenuItem>
            ))}
          </Menu>
        </>
      )}
      {source.resource && ownerControls && (
        <>
          <Tooltip title="Download">
            <IconButton
              className="map-action-bar-button"
              aria-label="Download options"
              aria-haspopup="menu"
              onClick={(event) => downloadMenu.openAt(event.currentTarget)}
            >
              <DownloadIcon fontSize="small" />
            </IconButton>
          </Tooltip>
          {downloadMenu.mounted && (
            <Menu {...downloadMenu.menuProps} {...belowRight}>
              {downloads.map((item) => (
                <MenuItem key={item.label} onClick={() => downloadMenu.choose(() => void item.run(source))}>
                  {item.label}
                </MenuItem>
              ))}
            </Menu>
          )}
        </>
      )}
      <Tooltip title="Clone Space">
        <IconButton className="map-action-bar-button" aria-label="Clone Space" onClick={() => setCloning(true)}>
          <FileCopyIcon fontSize="small" />
        </IconButton>
      </Tooltip>
      {ownerControls && (
        <Tooltip title="Settings">
          <IconButton
            className={`map-action-bar-button${settingsActive ? ' settings-active' : ''}`}
            aria-label="Settings"
            onClick={() => {
              setSettingsActive((on) => !on);
              onEdit();
            }}
          >
            <SettingsIcon fontSize="small" />
          </IconButton>
        </Tooltip>
      )}
      {dialogs}
    </div>
  );
}
