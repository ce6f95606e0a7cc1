import type { ThunkAction, UnknownAction } from '@reduxjs/toolkit';
import { subscribeToProgress } from '../../foundation/progress';
import type { AnalysisProgressEvent, AutoAnalyzeStatus } from '../../foundation/records';
import { markPending, updateStatus } from '../../foundation/store';

/** How many progress streams one batch keeps open at a time. */
export const AUTO_ANALYSIS_STREAMS = 5;

export type SubscribeToProgress = typeof subscribeToProgress;

/**
 * Follows the automatic analysis of resources the service queued, at most
 * five streams at a time, recording each one's status for the resource
 * cards. It runs on in the store after the organizer has gone. Each call has
 * its own queue.
 */
export function queueAutoAnalysis(
  resourceIds: readonly string[],
  subscribe: SubscribeToProgress = subscribeToProgress,
): ThunkAction<void, unknown, unknown, UnknownAction> {
  return (dispatch) => {
    if (resourceIds.length === 0) return;
    dispatch(markPending([...resourceIds]));
    const waiting = [...resourceIds];
    let running = 0;

    const follow = (resourceId: string) => {
      running += 1;
      let finished = false;
      const report = (status: AutoAnalyzeStatus, progress: number) => dispatch(updateStatus({ resourceId, status, progress }));
      // A stream ends its resource once, however many ways it ends.
      const finish = (status: AutoAnalyzeStatus, progress: number) => {
        if (finished) return;
        finished = true;
        report(status, progress);
        running -= 1;
        pump();
      };
      const onEvent = (event: AnalysisProgressEvent) => {
        if (finished) return;
        if (event.status === 'failed') finish('failed', 0);
        else if (event.status === 'completed' && !event.hasFollowUp) finish('analyzed', 100);
        else report('analyzing', event.percent ?? 0);
      };
      // A stream that cannot open, or that breaks before the run's end, will report nothing more.
      const fail = () => finish('failed', 0);
      try {
        subscribe(resourceId, onEvent, { onClosed: fail }).catch(fail);
      } catch {
        fail();
      }
    };

    const pump = () => {
      while (running < AUTO_ANALYSIS_STREAMS && waiting.length > 0) follow(waiting.shift() as string);
    };
    pump();
  };
}
