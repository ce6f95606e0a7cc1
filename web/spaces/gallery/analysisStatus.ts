import type { AutoAnalyzeStatus } from '../../foundation/records';

export interface AnalysisButtonState {
  label: string;
  busy: boolean;
  analyzed: boolean;
}

/** The card's main button for a resource's automatic-analysis status (none: never queued). */
export function analysisButtonState(status: AutoAnalyzeStatus | undefined): AnalysisButtonState {
  switch (status) {
    case 'pending':
      return { label: 'Queued', busy: true, analyzed: false };
    case 'analyzing':
      return { label: 'Analyzing…', busy: true, analyzed: false };
    case 'analyzed':
      return { label: 'View Insights', busy: false, analyzed: true };
    case 'failed':
      return { label: 'Analysis Failed', busy: false, analyzed: false };
    default:
      return { label: 'Deep Dive', busy: false, analyzed: false };
  }
}
