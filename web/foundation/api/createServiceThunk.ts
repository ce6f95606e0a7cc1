import { createAsyncThunk } from '@reduxjs/toolkit';

/** Thunks of the call tables; those that reject with a value reject with a text. */
export const createServiceThunk = createAsyncThunk.withTypes<{ rejectValue: string }>();
