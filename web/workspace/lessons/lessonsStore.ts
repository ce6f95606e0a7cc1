import { useSelector } from 'react-redux';
import type { FoundationState } from '../../foundation/store';
import type { ExerciseState } from './exerciseSlice';

/** The store as the lessons see it: the foundation's part and the `exercise` key. */
export interface LessonsState extends FoundationState {
  exercise: ExerciseState;
}

export const useLessonsSelector = useSelector.withTypes<LessonsState>();
