import { helpGuides, type HelpGuide } from './helpGuides';

/** A guide as a section lists it. */
export type SectionGuide = Pick<HelpGuide, 'name' | 'url' | 'description' | 'publishedDate'>;

/** A guide as the help centre shows it: one card, or the frame once chosen. */
export interface HelpGuideView {
  id: string;
  title: string;
  embedUrl: string;
  description: string;
  publishedDate: string;
}

/** The guides of a section, in table order. */
export function guidesForSection(sectionId: string, guides: readonly HelpGuide[] = helpGuides): SectionGuide[] {
  return guides
    .filter((guide) => guide.sections.includes(sectionId))
    .map(({ name, url, description, publishedDate }) => ({ name, url, description, publishedDate }));
}

/** Lower case, each run of other characters than a–z and 0–9 one "-", none at either end; "guide" when nothing is left. */
export function guideSlug(name: string): string {
  const slug = name
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-/, '')
    .replace(/-$/, '');
  return slug === '' ? 'guide' : slug;
}

export function toHelpGuideViews(guides: readonly SectionGuide[], sectionId: string): HelpGuideView[] {
  return guides.map((guide, index) => ({
    id: `${sectionId}-${guideSlug(guide.name)}-${index}`,
    title: guide.name,
    embedUrl: guide.url,
    description: guide.description,
    publishedDate: guide.publishedDate,
  }));
}

/**
 * "YYYY-MM-DD" as that calendar day wherever the user is: read as local
 * midnight, since a date-only text given to Date is UTC and would show the
 * day before west of Greenwich. Any other text, or a day that does not exist,
 * is returned as given.
 */
export function formatGuideDate(text: string): string {
  const parts = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!parts) return text;
  const [year, month, day] = parts.slice(1).map(Number);
  const date = new Date(2000, month - 1, day);
  date.setFullYear(year);
  if (date.getFullYear() !== year || date.getMonth() !== month - 1 || date.getDate() !== day) return text;
  // Formatted in the zone of this moment, the one the day was just read in.
  return date.toLocaleDateString('en-US', { month: 'short', day: 'numeric', year: 'numeric' });
}
