import type { ReactNode } from 'react';

export interface ProgressBoxProps {
  /** Filled percent of the bar; without it the box shows only its text. */
  percent?: number;
  children: ReactNode;
}

/** The box floating at the centre of the centre pane: a thin bar and a line of text. */
export function ProgressBox({ percent, children }: ProgressBoxProps) {
  return (
    <div className="analysis-progress-box">
      {percent !== undefined && (
        <div
          className="analysis-progress-box-track"
          role="progressbar"
          aria-label="Analysis progress"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={percent}
        >
          <div className="analysis-progress-box-bar" style={{ width: `${Math.min(100, Math.max(0, percent))}%` }} />
        </div>
      )}
      <p className="analysis-progress-box-text">{children}</p>
    </div>
  );
}
