import { useEffect } from 'react';
import type { Resource, ResourceAnalysis } from '../../foundation/records';
import { updateResourceLearningCount, useAppDispatch } from '../../foundation/store';
import { learningCountSeed } from './learningCountSeed';

/** Gives a resource that has no counts yet its first ones as soon as its analysis is there (a change in the store only). */
export function useLearningCountSeeding(spaceId: string | undefined, resource: Resource | null, analysis: ResourceAnalysis | null) {
  const dispatch = useAppDispatch();
  useEffect(() => {
    const seed = learningCountSeed(spaceId, resource, analysis);
    if (seed) dispatch(updateResourceLearningCount(seed));
  }, [dispatch, spaceId, resource, analysis]);
}
