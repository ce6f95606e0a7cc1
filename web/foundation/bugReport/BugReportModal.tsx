import { useState, type FormEvent } from 'react';
import toast from 'react-hot-toast';
import type { BugReport } from '../records';
import { useAppSelector } from '../store/hooks';
import { selectCurrentUser } from '../store/selectors';
import { BUG_REPORT_FAILED, BugReportService } from './BugReportService';

export interface BugReportModalProps {
  isOpen: boolean;
  onClose: () => void;
}

/**
 * Stays mounted for the life of the page and draws nothing while closed, so
 * the description and the picture are still there when it opens again.
 */
export function BugReportModal({ isOpen, onClose }: BugReportModalProps) {
  const currentUser = useAppSelector(selectCurrentUser);
  const [description, setDescription] = useState('');
  const [screenshot, setScreenshot] = useState<string | null>(null);

  if (!isOpen) return null;

  const capture = async () => {
    try {
      // Loaded on first use: the start page does not pay for the renderer.
      const { default: html2canvas } = await import('html2canvas');
      const canvas = await html2canvas(document.body);
      setScreenshot(canvas.toDataURL('image/png'));
    } catch {
      toast.error('Failed to capture screenshot');
    }
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const report: BugReport = {
      description,
      screenshot,
      userEmail: currentUser?.email || 'Anonymous',
      userAgent: navigator.userAgent,
      timestamp: new Date().toISOString(),
      url: window.location.href,
    };
    try {
      await BugReportService.submit(report);
      toast.success('Bug report submitted successfully!');
      onClose();
    } catch {
      toast.error(BUG_REPORT_FAILED);
    }
  };

  return (
    <div className="bug-report-overlay">
      <div className="bug-report-modal" role="dialog" aria-modal="true" aria-labelledby="bug-report-title">
        <h2 id="bug-report-title">Report a Bug</h2>
        <form className="bug-report-form" onSubmit={submit}>
          <textarea
            className="bug-report-description"
            placeholder="Describe the bug..."
            autoFocus
            value={description}
            onChange={(e) => setDescription(e.target.value)}
            required
          />
          <button type="button" className="bug-report-capture" onClick={capture}>
            Capture Screenshot
          </button>
          {screenshot && (
            <div className="screenshot-preview">
              <img src={screenshot} alt="Screenshot preview" />
            </div>
          )}
          <div className="button-group">
            <button type="submit" className="bug-report-submit">
              Submit
            </button>
            <button type="button" className="bug-report-cancel" onClick={onClose}>
              Cancel
            </button>
          </div>
        </form>
      </div>
    </div>
  );
}
