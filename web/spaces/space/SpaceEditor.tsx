import CloseIcon from '@mui/icons-material/Close';
import DeleteOutlineIcon from '@mui/icons-material/DeleteOutlined';
import { useRef, useState, type FormEvent } from 'react';
import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { deleteSpace, updateSpace } from '../../foundation/api';
import { ConfirmationDialog } from '../../foundation/dialogs';
import type { Space } from '../../foundation/records';
import { useAppDispatch, useAppSelector } from '../../foundation/store';
import { EditorLinkRow } from './EditorLinkRow';
import { hasUnsavedChanges, linksDiffer, saveableRows, savedAddress } from './editorRows';
import { useEditorRows } from './useEditorRows';

export interface SpaceEditorProps {
  userSpace: Space;
  /** Called after a successful save with the addresses of the saved links. */
  onDiscover: (links: string[]) => void;
  onCancel: () => void;
}

/** The owner's form over the space page: the space's title and its ordered links. */
export function SpaceEditor({ userSpace, onDiscover, onCancel }: SpaceEditorProps) {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const saving = useAppSelector((state) => state.spaces.isLoading);
  const { rows, marker, editTitle, editUrl, addRow, removeRow, moveRow } = useEditorRows(userSpace);
  const [title, setTitle] = useState(userSpace.title ?? '');
  const [shownSpace, setShownSpace] = useState(userSpace);
  if (shownSpace !== userSpace) {
    setShownSpace(userSpace);
    setTitle(userSpace.title ?? '');
  }
  const [dragged, setDragged] = useState<number | null>(null);
  const [askingDiscard, setAskingDiscard] = useState(false);
  const [askingDelete, setAskingDelete] = useState(false);
  const list = useRef<HTMLDivElement>(null);

  const unsaved = hasUnsavedChanges(title, rows, userSpace);
  const checking = rows.some((row) => row.status.isChecking);
  const anyAddress = rows.some((row) => row.url.trim() !== '');

  const save = async (event: FormEvent) => {
    event.preventDefault();
    if (rows.some((row) => row.url.trim() === '')) return void toast.error('Please fill in all resource links or remove empty rows');
    if (marker) return void toast.error('Please fix duplicate URL before saving');
    const kept = saveableRows(rows, userSpace);
    if (title.trim() === '') return void toast.error('Please enter a title for your space');
    if (kept.length === 0) return void toast.error('Please add at least one valid link');
    const links = kept.map((row) => ({ title: row.title || savedAddress(row), url: savedAddress(row) }));
    try {
      let space = userSpace;
      if (title.trim() !== (userSpace.title ?? '')) {
        space = await dispatch(updateSpace({ spaceId: userSpace.id, data: { title: title.trim() } })).unwrap();
      }
      if (linksDiffer(links, space.resources)) {
        space = await dispatch(updateSpace({ spaceId: userSpace.id, data: { resources: links } })).unwrap();
      }
    } catch {
      toast.error('Failed to add links to space. Please try again.');
      return;
    }
    toast.success('Update space successfully!');
    onDiscover(links.map((link) => link.url));
    navigate(`/open-space/${userSpace.id}`);
  };

  const remove = async () => {
    try {
      await dispatch(deleteSpace({ spaceId: userSpace.id })).unwrap();
      toast.success('Space deleted successfully!');
      navigate('/');
    } catch {
      toast.error('Failed to delete space. Please try again.');
    }
  };

  const close = () => (unsaved ? setAskingDiscard(true) : onCancel());

  return (
    <div className="content-link-input">
      {/* The steps of a save report each refusal as a toast, the blank name too, so the browser's own check stays off. */}
      <form className="content-link-input-form" noValidate onSubmit={(event) => void save(event)}>
        <div className="content-link-input-header">
          <h2 className="content-link-input-heading">Edit Space</h2>
          <div className="content-link-input-actions">
            {saving ? (
              <button type="button" className="content-link-input-save" title="Saving..." disabled>
                Saving...
              </button>
            ) : (
              <button type="submit" className="content-link-input-save" title="Save space" disabled={!anyAddress || checking}>
                Save
              </button>
            )}
            <button type="button" className="content-link-input-icon" title="Delete space" onClick={() => setAskingDelete(true)}>
              <DeleteOutlineIcon fontSize="small" />
            </button>
            <button type="button" className="content-link-input-icon" title="Cancel and close" onClick={close}>
              <CloseIcon fontSize="small" />
            </button>
          </div>
        </div>
        <input
          className="content-link-input-name"
          type="text"
          placeholder="Your Space Name"
          aria-label="Space name"
          required
          value={title}
          onChange={(event) => setTitle(event.target.value)}
        />
        <p className="content-link-input-hint">Resource links (e.g. youtubes, pdf, webpages, social media etc.)</p>
        <div className="content-link-input-rows" ref={list}>
          <button
            type="button"
            className="content-link-input-add"
            onClick={() => {
              addRow();
              requestAnimationFrame(() => list.current?.scrollTo({ top: list.current.scrollHeight, behavior: 'smooth' }));
            }}
          >
            + Add more links
          </button>
          {rows.map((row, position) => (
            <EditorLinkRow
              key={row.key}
              row={row}
              position={position}
              duplicate={marker?.position === position}
              removable={rows.length > 1}
              dragged={dragged === position}
              onTitle={(value) => editTitle(row.key, value)}
              onUrl={(value) => editUrl(row.key, value)}
              onRemove={() => removeRow(row.key)}
              onDragStart={() => setDragged(position)}
              onDragOver={() => {
                if (dragged === null || dragged === position) return;
                moveRow(dragged, position);
                setDragged(position);
              }}
              onDragEnd={() => setDragged(null)}
            />
          ))}
        </div>
      </form>
      <ConfirmationDialog
        isOpen={askingDiscard}
        onClose={() => setAskingDiscard(false)}
        onConfirm={onCancel}
        title="Discard Unsaved Changes?"
        message="You have unsaved changes. Are you sure you want to discard them?"
        confirmText="Discard"
        cancelText="Continue Editing"
        type="danger"
      />
      <ConfirmationDialog
        isOpen={askingDelete}
        onClose={() => setAskingDelete(false)}
        onConfirm={() => void remove()}
        title="Delete Space?"
        message={`Are you sure you want to delete "${userSpace.title || 'this space'}"? This action cannot be undone.`}
        confirmText="Delete"
        type="danger"
      />
    </div>
  );
}
