import { settings } from '../../foundation/config';

/** One video guide of the help centre, hosted by the guide service and shown in a frame. */
export interface HelpGuide {
  name: string;
  /** The guide's address on the guide service, carrying its viewing token; a build setting. */
  url: string;
  description: string;
  sections: readonly string[];
  /** "YYYY-MM-DD". */
  publishedDate: string;
}

type GuideEntry = Omit<HelpGuide, 'url'>;

// The addresses come from the build's settings in this same order; the
// tokens they carry only let a page view its guide, which is why the shipped
// page may hold them. Nothing here prints or reports them.
const entries: readonly GuideEntry[] = [
  {
    name: 'Adding Links and Adding Playlist',
    sections: ['get-started', 'learning-guides'],
    publishedDate: '2026-02-14',
    description:
      'This guide covers how to organize content by creating spaces and contributing individual links or entire playlists to build a personal learning system.',
  },
  {
    name: 'Managing Spaces',
    sections: ['get-started', 'learning-guides'],
    publishedDate: '2026-02-14',
    description:
      'This guide covers how to create, organize, and share Spaces in Brambleworth to support multi-purpose content management for individuals and teams.',
  },
  {
    name: 'Learning Studio',
    sections: ['get-started', 'learning-guides'],
    publishedDate: '2026-02-27',
    description:
      'A comprehensive guide to navigate the Learning Studio interface and utilize interactive features like Insight Map, Highlights, Questions, Connect Dots Posts and Annotated Screenshots.',
  },
  {
    name: 'Learning Home',
    sections: ['learning-guides'],
    publishedDate: '2026-02-14',
    description:
      'A walkthrough of the Learning Home Page features including metrics tracking, the recent content queue, and the shuffle discovery tool.',
  },
  {
    name: '2.27.2026 Release Update',
    sections: ['release'],
    publishedDate: '2026-02-27',
    description:
      'In this guide, you will learn about the new features introduced in the latest release, including space filters, custom playlists, and enhancements to the user interface.',
  },
  {
    name: '2.14.2026 Release Update',
    sections: ['release'],
    publishedDate: '2026-02-14',
    description:
      'This guide covers the latest updates "Learning Studio" from Brambleworth, designed to help you move from organizing content to building deep understanding through automated playlist extraction and structured learning paths.',
  },
  {
    name: 'Copy and Download',
    sections: ['learning-guides'],
    publishedDate: '2026-02-14',
    description:
      'This guide explains how to use the copy and download tools within the visual content area to export your maps, highlights, and questions for use in other applications.',
  },
  {
    name: 'Annotated Screenshots',
    sections: ['learning-guides'],
    publishedDate: '2026-02-27',
    description:
      'This guide covers how to use the automatic screenshot capture feature and the annotation toolbar within the Brambleworth Learning Studio.',
  },
];

/** The fixed table of guides, in the help centre's order. */
export const helpGuides: readonly HelpGuide[] = entries.map((entry, index) => ({
  ...entry,
  url: settings.helpGuideUrls[index] ?? '',
}));
