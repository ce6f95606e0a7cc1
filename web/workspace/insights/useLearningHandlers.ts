import { useCallback, useMemo, useState } from 'react';
import { LearningStatus } from '../../foundation/records';
import { useAppDispatch } from '../../foundation/store';
import { markAll, rateBranchUsefulness, toggleBranchLearningStatus } from './learningHandlers';

/** A branch's rating handler, as `BranchLearningActions` calls it. */
export type RateBranch = (branchIndex: number, label: string, memoryId: string, statusBefore: string) => void;
/** A branch's toggle handler, as `BranchLearningActions` calls it. */
export type ToggleBranch = (branchIndex: number, learningStatus: string, memoryId: string) => void;

/** The workspace's learning handlers, for the highlight cards and the lessons. */
export interface LearningHandlers {
  rateBranchUsefulness: RateBranch;
  toggleBranchLearningStatus: ToggleBranch;
  markAllLearned: (branchCount: number) => void;
  markAllNotLearned: (branchCount: number) => void;
  /** "All learned" is running. */
  marking: boolean;
  /** Clearing "All learned" is running. */
  rollingBack: boolean;
}

/**
 * The learning handlers of the open resource. The bulk flags live with the
 * workspace, so leaving the highlights while one runs and coming back still
 * shows it running.
 */
export function useLearningHandlers(spaceId: string | undefined, resourceId: string | undefined): LearningHandlers {
  const dispatch = useAppDispatch();
  const [marking, setMarking] = useState(false);
  const [rollingBack, setRollingBack] = useState(false);
  const target = useMemo(() => ({ spaceId: spaceId ?? '', resourceId: resourceId ?? '' }), [spaceId, resourceId]);

  const rate = useCallback<RateBranch>(
    (i, label, memoryId, before) => dispatch(rateBranchUsefulness(target, i, label, memoryId, before)),
    [dispatch, target],
  );
  const toggle = useCallback<ToggleBranch>(
    (i, status, memoryId) => dispatch(toggleBranchLearningStatus(target, i, status, memoryId)),
    [dispatch, target],
  );
  const bulk = useCallback(
    (branchCount: number, status: string, setFlag: (on: boolean) => void) => {
      void dispatch(markAll(target, branchCount, status, () => setFlag(true))).finally(() => setFlag(false));
    },
    [dispatch, target],
  );
  const markAllLearned = useCallback((n: number) => bulk(n, LearningStatus.Learned, setMarking), [bulk]);
  const markAllNotLearned = useCallback((n: number) => bulk(n, LearningStatus.New, setRollingBack), [bulk]);

  return { rateBranchUsefulness: rate, toggleBranchLearningStatus: toggle, markAllLearned, markAllNotLearned, marking, rollingBack };
}
