import { useCallback, useEffect, useRef, useState } from 'react';
import { MdDeleteOutline } from 'react-icons/md';
import { ConfirmationDialog } from '../../foundation/dialogs';
import { useAppDispatch, useAppSelector } from '../../foundation/store';
import { CAPTURE_PENDING_EVENT } from '../capture/useSnapshotCapture';
import {
  clearPreviewUrl,
  deleteFile,
  getFilesByResourceId,
  getPreviewFileUrl,
  removePendingSnapshot,
  requestPreviewFileUrl,
  selectPendingSnapshots,
  selectStoredSnapshots,
  type PendingSnapshot,
  type UploadedFile,
  useSnapshotsSelector,
} from '../files';
import { pendingTime } from './pendingTime';
import { SnapshotViewer } from './SnapshotViewer';

export interface SnapshotGalleryProps {
  isPublic: boolean;
  /** The share token; "" when none. */
  accessToken: string;
}

/** The open resource's stored snapshots as thumbnails, its marks waiting to be captured, and a full-size viewer. */
export function SnapshotGallery({ isPublic, accessToken }: SnapshotGalleryProps) {
  const dispatch = useAppDispatch();
  const resourceId = useAppSelector((state) => state.resources.currentResource?.id);
  const snapshots = useSnapshotsSelector(selectStoredSnapshots);
  const pending = useSnapshotsSelector(selectPendingSnapshots);
  const token = isPublic && accessToken ? accessToken : undefined;

  const [thumbnails, setThumbnails] = useState<Record<string, string>>({});
  const asked = useRef(new Set<string>());
  // The viewer shows the address its own fetch answered for the file it shows, so that a late
  // answer for a file stepped past (which still sets the store's address) changes neither.
  const [viewer, setViewer] = useState<{ open: boolean; index: number; url: string }>({ open: false, index: 0, url: '' });
  // Where the last step asked to go, so presses faster than the answers keep stepping on.
  const aimed = useRef(0);
  const [toDelete, setToDelete] = useState<UploadedFile | null>(null);

  const relist = useCallback(() => {
    if (resourceId) void dispatch(getFilesByResourceId({ userResourceId: resourceId, accessToken: token }));
  }, [dispatch, resourceId, token]);
  useEffect(relist, [relist]);

  // One request per new file; files already asked for keep their address.
  useEffect(() => {
    for (const file of snapshots) {
      if (asked.current.has(file.id)) continue;
      asked.current.add(file.id);
      requestPreviewFileUrl({ fileId: file.id, accessToken: token }).then(
        (reply) => {
          const url = reply?.data?.url;
          if (typeof url === 'string') setThumbnails((map) => ({ ...map, [file.id]: url }));
        },
        () => {},
      );
    }
  }, [snapshots, token]);

  /** Fetches the file's address for the viewer and, when it arrives, shows that file. */
  const show = useCallback(
    async (index: number) => {
      const file = snapshots[index];
      if (!file) return false;
      aimed.current = index;
      let url: unknown;
      try {
        url = (await dispatch(getPreviewFileUrl({ fileId: file.id, accessToken: token })).unwrap())?.data?.url;
      } catch {
        return false;
      }
      // A later press asked for another file: the last press decides what shows.
      if (aimed.current !== index) return false;
      setViewer((v) => ({ open: true, index, url: typeof url === 'string' ? url : v.url }));
      return true;
    },
    [dispatch, snapshots, token],
  );

  const step = useCallback(
    (delta: number) => {
      const from = aimed.current;
      const to = from + delta;
      if (to < 0 || to >= snapshots.length) return;
      void show(to).then((moved) => {
        if (!moved && aimed.current === to) aimed.current = from;
      });
    },
    [show, snapshots.length],
  );

  const closeViewer = () => {
    setViewer((v) => ({ ...v, open: false, url: '' }));
    dispatch(clearPreviewUrl());
  };

  const confirmDelete = () => {
    const file = toDelete;
    setToDelete(null);
    if (!file) return;
    dispatch(deleteFile({ fileId: file.id }))
      .unwrap()
      .then(relist, () => {});
  };

  const captureNow = (mark: PendingSnapshot) => window.dispatchEvent(new CustomEvent(CAPTURE_PENDING_EVENT, { detail: mark }));

  return (
    <div className="snapshot-gallery">
      <div className="snapshots">
        {snapshots.map((file, index) =>
          thumbnails[file.id] ? (
            <div
              key={file.id}
              className="snapshot-gallery-tile"
              role="button"
              tabIndex={0}
              aria-label={file.fileName}
              onClick={() => void show(index)}
              onKeyDown={(event) => {
                if (event.key === 'Enter' || event.key === ' ') void show(index);
              }}
            >
              <img className="snapshot-gallery-image" src={thumbnails[file.id]} alt={file.fileName} loading="lazy" />
              <div className="snapshot-gallery-overlay">
                <span className="snapshot-gallery-name">{file.fileName}</span>
                {!isPublic && (
                  <button
                    type="button"
                    className="snapshot-gallery-delete"
                    title="Delete snapshot"
                    aria-label="Delete snapshot"
                    onClick={(event) => {
                      event.stopPropagation();
                      setToDelete(file);
                    }}
                    onKeyDown={(event) => event.stopPropagation()}
                  >
                    <MdDeleteOutline aria-hidden />
                  </button>
                )}
              </div>
            </div>
          ) : null,
        )}
        {pending.map((mark) => (
          <div key={mark.id} className="snapshot-gallery-tile snapshot-gallery-tile--pending" data-mark={mark.id}>
            <div className="snapshot-gallery-pending">
              <span className="snapshot-gallery-bolt" aria-hidden>
                ⚡
              </span>
              <span className="snapshot-gallery-time">{pendingTime(mark.timestamp)}</span>
            </div>
            <div className="snapshot-gallery-overlay snapshot-gallery-overlay--pending">
              <span className="snapshot-gallery-name">{mark.fileName}</span>
              <button type="button" className="snapshot-gallery-capture" title="Capture screenshot at this timestamp" onClick={() => captureNow(mark)}>
                📸 Capture Now
              </button>
              {!isPublic && (
                <button
                  type="button"
                  className="snapshot-gallery-delete"
                  title="Delete pending marker"
                  aria-label="Delete pending marker"
                  onClick={() => dispatch(removePendingSnapshot(mark.id))}
                >
                  <MdDeleteOutline aria-hidden />
                </button>
              )}
            </div>
          </div>
        ))}
      </div>
      <SnapshotViewer
        open={viewer.open}
        title={snapshots[viewer.index]?.fileName ?? ''}
        imageUrl={viewer.url}
        canPrevious={viewer.index > 0}
        canNext={viewer.index < snapshots.length - 1}
        onPrevious={() => step(-1)}
        onNext={() => step(1)}
        onClose={closeViewer}
      />
      <ConfirmationDialog
        isOpen={toDelete !== null}
        onClose={() => setToDelete(null)}
        onConfirm={confirmDelete}
        title="Delete Screenshot"
        message={`Are you sure you want to delete "${toDelete?.fileName ?? ''}"? This action cannot be undone.`}
        confirmText="Delete"
        cancelText="Cancel"
        type="danger"
      />
    </div>
  );
}
