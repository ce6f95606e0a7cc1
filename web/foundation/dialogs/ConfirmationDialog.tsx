import { useEffect, useRef, type MouseEvent } from 'react';

export type ConfirmationType = 'default' | 'danger' | 'warning';

export interface ConfirmationDialogProps {
  isOpen: boolean;
  onClose: () => void;
  onConfirm: () => void;
  title: string;
  message: string;
  confirmText?: string;
  cancelText?: string;
  type?: ConfirmationType;
}

export function ConfirmationDialog({
  isOpen,
  onClose,
  onConfirm,
  title,
  message,
  confirmText = 'Confirm',
  cancelText = 'Cancel',
  type = 'default',
}: ConfirmationDialogProps) {
  // Set on the first Confirm of an opening: a double click must not run a
  // deletion twice before the dialog has closed.
  const confirmed = useRef(false);
  useEffect(() => {
    if (isOpen) confirmed.current = false;
  }, [isOpen]);

  if (!isOpen) return null;

  const closeOnOverlay = (event: MouseEvent<HTMLDivElement>) => {
    if (event.target === event.currentTarget) onClose();
  };

  const confirm = () => {
    if (confirmed.current) return;
    confirmed.current = true;
    onConfirm();
    onClose();
  };

  return (
    <div className="confirmation-overlay" onClick={closeOnOverlay}>
      <div className="confirmation-content" role="dialog" aria-modal="true" aria-labelledby="confirmation-title">
        <div className="confirmation-header">
          <h3 id="confirmation-title">{title}</h3>
        </div>
        <div className="confirmation-body">
          <p>{message}</p>
        </div>
        <div className="confirmation-footer">
          <button type="button" className="confirmation-button secondary" onClick={onClose}>
            {cancelText}
          </button>
          <button type="button" className={`confirmation-button ${type}`} onClick={confirm}>
            {confirmText}
          </button>
        </div>
      </div>
    </div>
  );
}
