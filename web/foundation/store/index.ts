export { makeStore, store } from './store';
export type { AppDispatch, AppStore, RootState } from './store';
export { resetStore } from './resetStore';
