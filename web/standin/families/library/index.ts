import type { StandinFamily } from '../../family';
import { seedLibrary } from './seed';

/** Sample data only: a large library on the paths of the spaces and goals families. */
export const libraryFamily: StandinFamily = { name: 'library', seed: seedLibrary, routes: [] };
