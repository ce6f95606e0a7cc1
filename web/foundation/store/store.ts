import { configureStore } from '@reduxjs/toolkit';
import { rootReducer, type RootState } from './rootReducer';
import { sessionGuard } from './sessionGuard';
import { sharingToasts } from './sharingToasts';

export type { RootState };

/** A store with the app's slices and middleware; tests make a fresh one each, optionally preloaded. */
export function makeStore(preloadedState?: Partial<RootState>) {
  return configureStore({
    reducer: rootReducer,
    preloadedState,
    middleware: (getDefaultMiddleware) => getDefaultMiddleware().prepend(sessionGuard(), sharingToasts()),
  });
}

export type AppStore = ReturnType<typeof makeStore>;
export type AppDispatch = AppStore['dispatch'];

/** The page's one store, created when the script loads. */
export const store = makeStore();
