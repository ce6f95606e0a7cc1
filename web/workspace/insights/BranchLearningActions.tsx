import ContentCopyIcon from '@mui/icons-material/ContentCopy';
import type { KeyboardEvent, MouseEvent, ReactNode } from 'react';
import { LearningStatus, SignalUsefulness, usefulnessScore } from '../../foundation/records';
import { onActivateKey } from './activateKey';
import type { RateBranch, ToggleBranch } from './useLearningHandlers';

export interface BranchLearningActionsProps {
  branchIndex: number;
  memoryId?: string;
  /** The branch's rating label, or null without one. */
  signalStrength: string | null;
  learningStatus?: string;
  onSignalStrengthChange?: RateBranch;
  onToggleLearningStatus?: ToggleBranch;
  onCopy?: () => void;
  showSignal?: boolean;
  showLearningStatus?: boolean;
  showCopy?: boolean;
  className?: string;
  children?: ReactNode;
}

const BARS = [
  { label: SignalUsefulness.NotUseful, height: 16 },
  { label: SignalUsefulness.Useful, height: 24 },
  { label: SignalUsefulness.VeryUseful, height: 32 },
];

// The controls sit on cards that open or highlight on a click.
const keepFromCard = (event: MouseEvent | KeyboardEvent) => event.stopPropagation();

/** One analysis branch's usefulness rating, its Learned/New toggle and a copy button. */
export function BranchLearningActions({
  branchIndex,
  memoryId = '',
  signalStrength,
  learningStatus = LearningStatus.New,
  onSignalStrengthChange,
  onToggleLearningStatus,
  onCopy,
  showSignal = true,
  showLearningStatus = true,
  showCopy = true,
  className,
  children,
}: BranchLearningActionsProps) {
  const score = signalStrength ? usefulnessScore(signalStrength) : 0;
  const learned = learningStatus === LearningStatus.Learned;
  const rate = memoryId && onSignalStrengthChange ? onSignalStrengthChange : null;
  const toggle = memoryId && onToggleLearningStatus ? onToggleLearningStatus : null;

  return (
    <div
      className={['branch-learning-actions', className].filter(Boolean).join(' ')}
      onClick={keepFromCard}
      onKeyDown={keepFromCard}
    >
      {showSignal && (
        <div className="branch-learning-actions-signal">
          <div className="branch-learning-actions-bars" role="group" aria-label="Usefulness">
            {BARS.map((bar, i) => {
              const lit = score > 0 && score >= i + 1;
              const choose = rate ? () => rate(branchIndex, bar.label, memoryId, learningStatus) : undefined;
              return (
                <span
                  key={bar.label}
                  title={bar.label}
                  aria-label={bar.label}
                  role="button"
                  aria-pressed={lit}
                  aria-disabled={!choose}
                  tabIndex={choose ? 0 : -1}
                  className={`branch-learning-actions-bar${lit ? ' branch-learning-actions-bar--lit' : ''}${choose ? '' : ' branch-learning-actions-bar--inactive'}`}
                  style={{ height: bar.height }}
                  onClick={choose}
                  onKeyDown={choose ? onActivateKey(choose) : undefined}
                />
              );
            })}
          </div>
          <span className="branch-learning-actions-label">{signalStrength || 'No signal'}</span>
        </div>
      )}
      {showLearningStatus && (
        <button
          type="button"
          className={`branch-learning-actions-status${learned ? ' branch-learning-actions-status--learned' : ''}`}
          disabled={!toggle}
          title={toggle ? (learned ? 'Mark as incomplete' : 'Mark as complete') : undefined}
          onClick={toggle ? () => toggle(branchIndex, learned ? LearningStatus.New : LearningStatus.Learned, memoryId) : undefined}
        >
          <span className="branch-learning-actions-check" aria-hidden="true">
            ✓
          </span>
          {learned ? 'Learned ✨' : 'New'}
        </button>
      )}
      {showCopy && (
        <button type="button" className="branch-learning-actions-copy" title="Copy" aria-label="Copy" disabled={!onCopy} onClick={onCopy}>
          <ContentCopyIcon fontSize="inherit" />
        </button>
      )}
      {children}
    </div>
  );
}
