import type { ThunkDispatch, UnknownAction } from '@reduxjs/toolkit';
import { useDispatch, useSelector } from 'react-redux';
import type { FoundationState } from '../../foundation/store';
import type { ThreadsState } from './threadsSlice';

/** The store as the notes and the map see it: the foundation's part and the threads. */
export interface NotesState extends FoundationState {
  threads: ThreadsState;
}

export const useNotesDispatch = useDispatch.withTypes<ThunkDispatch<NotesState, unknown, UnknownAction>>();
export const useNotesSelector = useSelector.withTypes<NotesState>();
