import MenuBookIcon from '@mui/icons-material/MenuBook';
import NewReleasesIcon from '@mui/icons-material/NewReleases';
import RocketLaunchIcon from '@mui/icons-material/RocketLaunch';
import type { ReactNode } from 'react';
import { guidesForSection, toHelpGuideViews, type HelpGuideView } from './guideHelpers';

export interface HelpSection {
  id: string;
  title: string;
  icon: ReactNode;
  guides: readonly HelpGuideView[];
}

function section(id: string, title: string, icon: ReactNode): HelpSection {
  return { id, title, icon, guides: toHelpGuideViews(guidesForSection(id), id) };
}

/** The help centre's sections, as its sidebar and the app header's help menu list them. */
export const helpSections: readonly HelpSection[] = [
  section('get-started', 'Get Started', <RocketLaunchIcon fontSize="small" />),
  section('release', 'Release Update', <NewReleasesIcon fontSize="small" />),
  section('learning-guides', 'Learning Guides', <MenuBookIcon fontSize="small" />),
];

/** The first getting-started guide's address, which the onboarding chat shows as its demo; empty when there is none. */
export const gettingStartedGuideUrl: string = guidesForSection('get-started')[0]?.url ?? '';
