import CheckBoxIcon from '@mui/icons-material/CheckBox';
import CheckBoxOutlineBlankIcon from '@mui/icons-material/CheckBoxOutlineBlank';
import DeleteOutlineIcon from '@mui/icons-material/DeleteOutlined';
import DescriptionOutlinedIcon from '@mui/icons-material/DescriptionOutlined';
import EditOutlinedIcon from '@mui/icons-material/EditOutlined';
import MoreVertIcon from '@mui/icons-material/MoreVert';
import PeopleOutlineIcon from '@mui/icons-material/PeopleOutlined';
import PushPinOutlinedIcon from '@mui/icons-material/PushPinOutlined';
import IconButton from '@mui/material/IconButton';
import ListItemIcon from '@mui/material/ListItemIcon';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import { motion } from 'framer-motion';
import { useState, type KeyboardEvent, type MouseEvent } from 'react';
import type { Space } from '../../foundation/records';
import type { RelevanceTier } from '../../foundation/ranking';
import { CardTitleEditor } from './CardTitleEditor';
import { DeleteSpaceDialog } from './DeleteSpaceDialog';
import { cardPeopleCount, cardResourceCount } from './spaceCardCounts';
import { cardDate } from './spaceDates';

export interface CompactSpaceCardProps {
  space: Space;
  onOpen: (spaceId: string) => void;
  onRename: (spaceId: string, title: string) => void;
  onDelete: (spaceId: string) => void;
  relevanceTier?: RelevanceTier;
  selectMode?: boolean;
  isSelected?: boolean;
  onToggleSelect?: (spaceId: string) => void;
  /** Given where the card stands under a goal: its menu then offers only "Unpin". */
  focusActions?: { onUnpin: (spaceId: string) => void };
  /** Leaves the menu out, for lists that offer no card actions. */
  hideMenu?: boolean;
}

const BADGE_TEXT: Record<Exclude<RelevanceTier, 'low'>, string> = { high: 'On target', medium: 'Related' };

// Menus and dialogs are drawn in portals, yet React passes their clicks up to the card.
const keepFromCard = (event: MouseEvent) => event.stopPropagation();

/** One space as a small card: open it, select it, or rename, delete or unpin it from its menu. */
export function CompactSpaceCard({
  space,
  onOpen,
  onRename,
  onDelete,
  relevanceTier,
  selectMode = false,
  isSelected = false,
  onToggleSelect,
  focusActions,
  hideMenu = false,
}: CompactSpaceCardProps) {
  const [menuAnchor, setMenuAnchor] = useState<HTMLElement | null>(null);
  const [editing, setEditing] = useState(false);
  // The card's own text: what was typed stays after the edit ends, so the field shows it when reopened.
  const [draft, setDraft] = useState(space.title ?? '');
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  // Edit mode starts once the menu has gone: a closing menu keeps the focus
  // inside itself, and the title field must have it.
  const [editAfterMenu, setEditAfterMenu] = useState(false);
  const startPendingEdit = () => {
    if (!editAfterMenu) return;
    setEditAfterMenu(false);
    setEditing(true);
  };

  const toggle = () => onToggleSelect?.(space.id);
  const activate = () => {
    if (selectMode) {
      if (onToggleSelect) toggle();
    } else {
      onOpen(space.id);
    }
  };
  const onCardKeyDown = (event: KeyboardEvent) => {
    if (event.target !== event.currentTarget || (event.key !== 'Enter' && event.key !== ' ')) return;
    event.preventDefault();
    activate();
  };
  const onCheckboxKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    event.stopPropagation();
    toggle();
  };
  const save = () => {
    const title = draft.trim();
    setEditing(false);
    if (title !== (space.title ?? '')) onRename(space.id, title);
  };
  const choose = (action: () => void) => () => {
    setMenuAnchor(null);
    action();
  };

  const classes = ['compact-space-card'];
  if (selectMode) classes.push('compact-space-card--select-mode');
  if (isSelected) classes.push('compact-space-card--selected');
  const title = space.title ?? '';
  const date = cardDate(space);
  const badge = relevanceTier && relevanceTier !== 'low' ? relevanceTier : null;

  return (
    <motion.article
      className={classes.join(' ')}
      aria-label={title || 'Untitled space'}
      tabIndex={0}
      onClick={activate}
      onKeyDown={onCardKeyDown}
      initial={{ opacity: 0 }}
      animate={{ opacity: 1 }}
      whileHover={{ scale: 1.02 }}
    >
      {selectMode && (
        <div
          className="compact-space-card-checkbox"
          role="checkbox"
          aria-checked={isSelected}
          aria-label={isSelected ? 'Deselect' : 'Select'}
          tabIndex={0}
          onClick={(event) => {
            event.stopPropagation();
            toggle();
          }}
          onKeyDown={onCheckboxKeyDown}
        >
          {isSelected ? <CheckBoxIcon className="compact-space-card-checkbox-icon--checked" /> : <CheckBoxOutlineBlankIcon />}
        </div>
      )}
      {editing ? (
        <CardTitleEditor value={draft} onChange={setDraft} onSave={save} onCancel={() => setEditing(false)} />
      ) : (
        <div className="compact-space-card-content">
          <div className="compact-space-card-heading">
            <h3 className="compact-space-card-title">{title}</h3>
            {badge && <span className={`relevance-badge relevance-badge--${badge}`}>{BADGE_TEXT[badge]}</span>}
          </div>
          <div className="compact-space-card-meta">
            {date && <span className="compact-space-card-date">{date}</span>}
            <span className="compact-space-card-count" aria-label={`${cardResourceCount(space)} resources`}>
              <DescriptionOutlinedIcon fontSize="inherit" />
              {cardResourceCount(space)}
            </span>
            <span className="compact-space-card-count" aria-label={`${cardPeopleCount(space)} people`}>
              <PeopleOutlineIcon fontSize="inherit" />
              {cardPeopleCount(space)}
            </span>
          </div>
        </div>
      )}
      {!hideMenu && !editing && (
        <IconButton
          className="compact-space-card-menu-button"
          size="small"
          aria-label="Space actions"
          aria-haspopup="menu"
          onClick={(event) => {
            event.stopPropagation();
            setMenuAnchor(event.currentTarget);
          }}
        >
          <MoreVertIcon fontSize="small" />
        </IconButton>
      )}
      <Menu
        anchorEl={menuAnchor}
        open={menuAnchor !== null}
        onClose={() => setMenuAnchor(null)}
        onClick={keepFromCard}
        slotProps={{ transition: { onExited: startPendingEdit } }}
      >
        {focusActions ? (
          <MenuItem onClick={choose(() => focusActions.onUnpin(space.id))}>
            <ListItemIcon>
              <PushPinOutlinedIcon fontSize="small" />
            </ListItemIcon>
            Unpin
          </MenuItem>
        ) : (
          [
            <MenuItem key="rename" onClick={choose(() => setEditAfterMenu(true))}>
              <ListItemIcon>
                <EditOutlinedIcon fontSize="small" />
              </ListItemIcon>
              Rename
            </MenuItem>,
            <MenuItem key="delete" onClick={choose(() => setConfirmingDelete(true))}>
              <ListItemIcon>
                <DeleteOutlineIcon fontSize="small" />
              </ListItemIcon>
              Delete
            </MenuItem>,
          ]
        )}
      </Menu>
      <DeleteSpaceDialog
        open={confirmingDelete}
        title={title}
        onCancel={() => setConfirmingDelete(false)}
        onConfirm={() => {
          setConfirmingDelete(false);
          onDelete(space.id);
        }}
      />
    </motion.article>
  );
}
