import type { ReactElement } from 'react';
import type { IconType } from 'react-icons';
import { FaGithub, FaGlobe, FaGoogleDrive, FaLinkedin, FaYoutube } from 'react-icons/fa';
import { FaXTwitter } from 'react-icons/fa6';
import { SiNotion } from 'react-icons/si';
import { ResourceType } from '../records/enums';
import { detectResourceType } from './resourceKinds';

const icons: Partial<Record<string, IconType>> = {
  [ResourceType.YOUTUBE]: FaYoutube,
  [ResourceType.LINKEDIN]: FaLinkedin,
  [ResourceType.TWITTER]: FaXTwitter,
  [ResourceType.GOOGLE_DOC]: FaGoogleDrive,
  [ResourceType.GOOGLE_DRIVE]: FaGoogleDrive,
  [ResourceType.NOTION]: SiNotion,
  [ResourceType.GITHUB]: FaGithub,
};

/** The brand icon of a kind; with a link, the kind is the link's own. Anything else gets a globe. */
export function getResourceTypeIcon(kind: string | null | undefined, link?: string): ReactElement {
  const resolved = link ? detectResourceType(link) : (kind ?? '').toLowerCase();
  const Icon = icons[resolved] ?? FaGlobe;
  return <Icon className="resource-type-icon" aria-hidden="true" />;
}
