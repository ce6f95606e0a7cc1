import { updateLearningMemory } from '../../foundation/api';
import { branchMemoryKey, LearningStatus } from '../../foundation/records';
import {
  updateLearningStatus,
  updateResourceLearningCount,
  updateSignalUsefulness,
  type FoundationDispatch,
  type FoundationState,
} from '../../foundation/store';

type Thunk<R = void> = (dispatch: FoundationDispatch, getState: () => FoundationState) => R;

/** The open space and resource whose branches the handlers change. */
export interface LearningTarget {
  spaceId: string;
  resourceId: string;
}

const known = ({ spaceId, resourceId }: LearningTarget) => spaceId !== '' && resourceId !== '';

/**
 * Rates a branch, which always marks it learned; the resource's counts move
 * only when it was not learned before. The service's answer is not awaited:
 * the store already shows what the user chose.
 */
export function rateBranchUsefulness(
  target: LearningTarget,
  branchIndex: number,
  signalUsefulness: string,
  memoryId: string,
  statusBefore: string,
): Thunk {
  return (dispatch) => {
    if (!known(target)) return;
    const learningStatus = LearningStatus.Learned;
    dispatch(updateSignalUsefulness({ sectionKey: branchMemoryKey(branchIndex), signalUsefulness, learningStatus }));
    if (statusBefore !== learningStatus) dispatch(updateResourceLearningCount({ ...target, learningStatus }));
    void dispatch(updateLearningMemory({ memoryId, signalUsefulness, learningStatus }));
  };
}

export function toggleBranchLearningStatus(target: LearningTarget, branchIndex: number, learningStatus: string, memoryId: string): Thunk {
  return (dispatch) => {
    if (!known(target)) return;
    dispatch(updateLearningStatus({ sectionKey: branchMemoryKey(branchIndex), learningStatus }));
    dispatch(updateResourceLearningCount({ ...target, learningStatus }));
    void dispatch(updateLearningMemory({ memoryId, learningStatus }));
  };
}

/**
 * Gives every branch with a memory id that is not yet at `learningStatus`
 * that status, with the counts moved at once and all updates sent together;
 * `onStart` is called once there is something to change. Resolves when all have answered or at the first failure, false when there
 * was nothing to change. Nothing is rolled back after a failure.
 */
export function markAll(
  target: LearningTarget,
  branchCount: number,
  learningStatus: string,
  onStart: () => void,
): Thunk<Promise<boolean>> {
  return async (dispatch, getState) => {
    if (!known(target) || branchCount <= 0) return false;
    const { memory, resources } = getState();
    const counts = resources.currentResource?.id === target.resourceId ? resources.currentResource.learningCounts : undefined;
    const learned = counts?.Learned ?? 0;
    const fresh = counts?.New ?? 0;
    const changing: { sectionKey: string; memoryId: string }[] = [];
    for (let i = 0; i < branchCount; i += 1) {
      const sectionKey = branchMemoryKey(i);
      const section = memory.postsBySection[sectionKey];
      const status = section?.learningStatus || LearningStatus.New;
      const isLearned = status === LearningStatus.Learned;
      if (section?.memoryId && isLearned !== (learningStatus === LearningStatus.Learned)) {
        changing.push({ sectionKey, memoryId: section.memoryId });
      }
    }
    const n = changing.length;
    if (n === 0) return false;
    onStart();
    const learningCounts =
      learningStatus === LearningStatus.Learned
        ? { ...counts, Learned: learned + n, New: Math.max(0, fresh - n) }
        : { ...counts, Learned: Math.max(0, learned - n), New: fresh + n };
    dispatch(updateResourceLearningCount({ ...target, learningCounts, learningStatus }));
    for (const { sectionKey } of changing) dispatch(updateLearningStatus({ sectionKey, learningStatus }));
    await Promise.all(changing.map(({ memoryId }) => dispatch(updateLearningMemory({ memoryId, learningStatus })).unwrap())).catch(
      () => undefined,
    );
    return true;
  };
}
