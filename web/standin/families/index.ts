import type { StandinFamily } from '../family';
import { analysisRunsFamily } from './analysisRuns';
import { autoAnalysisFamily } from './autoAnalysis';
import { billingFamily } from './billing';
import { bugReportsFamily } from './bugReports';
import { chatFamily } from './chat';
import { contentFixturesFamily } from './contentFixtures';
import { controlRoutes } from './control/routes';
import { filesFamily } from './files';
import { gapQueueFamily } from './gapQueue';
import { goalsFamily } from './goals';
import { guideRoutes } from './guides/routes';
import { libraryFamily } from './library';
import { linkProbeRoutes } from './linkProbes/routes';
import { exerciseRoutes } from './exercises/routes';
import { memoryFamily } from './memory';
import { metricsFamily } from './metrics';
import { onboardingFamily } from './onboarding';
import { organizationFamily } from './organization';
import { pageAssetRoutes } from './pageAssets/routes';
import { playlistsFamily } from './playlists';
import { progressRoutes } from './progress/routes';
import { resourcesFamily } from './resources';
import { signInRoutes } from './signIn/routes';
import { snapshotFixturesFamily } from './snapshotFixtures';
import { spaceGalleryFamily } from './spaceGallery';
import { spacesFamily } from './spaces';
import { threadsFamily } from './threads';
import { usersFamily } from './users';

/**
 * Every route family of the stand-in, in the order their routes are matched
 * and their sample data is seeded. A new family is a folder of its own
 * (tables.ts, seed.ts, routes.ts, index.ts), listed here.
 */
export const families: StandinFamily[] = [
  { name: 'control', routes: controlRoutes },
  { name: 'signIn', routes: signInRoutes },
  analysisRunsFamily,
  usersFamily,
  spacesFamily,
  playlistsFamily,
  // Before the space gallery's covers: one video's covers are its own.
  snapshotFixturesFamily,
  spaceGalleryFamily,
  resourcesFamily,
  metricsFamily,
  filesFamily,
  memoryFamily,
  threadsFamily,
  { name: 'exercises', routes: exerciseRoutes },
  goalsFamily,
  gapQueueFamily,
  bugReportsFamily,
  billingFamily,
  libraryFamily,
  organizationFamily,
  onboardingFamily,
  { name: 'progress', routes: progressRoutes },
  autoAnalysisFamily,
  { name: 'linkProbes', routes: linkProbeRoutes },
  chatFamily,
  { name: 'pageAssets', routes: pageAssetRoutes },
  contentFixturesFamily,
  { name: 'guides', routes: guideRoutes },
];
