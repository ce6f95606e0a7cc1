import { createAction } from '@reduxjs/toolkit';

// Apart from the slice, so the update call can raise it without the slice and the calls importing each other.
/** Marks an exercise update as running or done. */
export const setLoader = createAction<boolean>('exercise/setLoader');
