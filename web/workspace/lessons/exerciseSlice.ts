import { createSlice } from '@reduxjs/toolkit';
import type { Exercise } from './exerciseRecords';
import { deleteExercise, updateExercise } from './exercisesApi';
import { setLoader } from './setLoader';

export interface ExerciseState {
  /** An update is running. */
  loading: boolean;
  /** Lessons by branch key ("branch_" and the index). */
  exercises: Record<string, Exercise[]>;
}

const initialState: ExerciseState = { loading: false, exercises: {} };

const exerciseSlice = createSlice({
  name: 'exercise',
  initialState,
  reducers: {},
  extraReducers: (builder) => {
    builder
      .addCase(setLoader, (state, action) => {
        state.loading = action.payload;
      })
      .addCase(deleteExercise.fulfilled, (state, action) => {
        if (!action.payload) return;
        const { exerciseId, branchId } = action.payload;
        const list = state.exercises[branchId];
        if (list) state.exercises[branchId] = list.filter((exercise) => exercise.id !== exerciseId);
      })
      .addCase(updateExercise.fulfilled, (state, action) => {
        const updated = action.payload;
        const list = updated && state.exercises[updated.branchId];
        if (!list) return;
        const at = list.findIndex((exercise) => exercise.id === updated.id);
        if (at >= 0) list[at] = updated;
      });
  },
});

export { setLoader };
export const exerciseReducer = exerciseSlice.reducer;
