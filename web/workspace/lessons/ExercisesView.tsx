import type { ResourceAnalysis } from '../../foundation/records';
import { SlotPlaceholder } from '../views/SlotPlaceholder';

export interface ExercisesViewProps {
  analysisData: ResourceAnalysis['hierarchy'];
  spaceId: string;
  resourceId: string;
  isPublic: boolean;
  accessToken?: string;
}

/** Holds the lessons view until it is built. */
export function ExercisesView({ analysisData, spaceId, resourceId, isPublic, accessToken }: ExercisesViewProps) {
  return (
    <SlotPlaceholder
      slot="lessons"
      title="Lessons"
      given={{ branches: analysisData.branches?.length ?? 0, spaceId, resourceId, isPublic, accessToken }}
    />
  );
}
