import { createSlice, type Reducer } from '@reduxjs/toolkit';

export type PlaceholderState = Record<string, never>;

/**
 * An empty slice under a key whose feature folder has no slice of its own in
 * place: the store keeps all its keys in order, and sign-out resets this one
 * too. The folder that owns the key exports its reducer from its index.ts and
 * takes this one's place in store.ts.
 */
export function placeholderReducer(name: string): Reducer<PlaceholderState> {
  return createSlice({ name, initialState: {} as PlaceholderState, reducers: {} }).reducer;
}
