import { afterEach, describe, expect, it } from 'vitest';
import { formatGuideDate, guideSlug, guidesForSection, toHelpGuideViews } from './guideHelpers';
import { helpGuides } from './helpGuides';
import { gettingStartedGuideUrl, helpSections } from './helpSections';

describe('the guide table', () => {
  it('holds each section’s guides in table order: 3, 2 and 6', () => {
    expect(guidesForSection('get-started').map((g) => g.name)).toEqual([
      'Adding Links and Adding Playlist',
      'Managing Spaces',
      'Learning Studio',
    ]);
    expect(guidesForSection('release').map((g) => g.name)).toEqual(['2.27.2026 Release Update', '2.14.2026 Release Update']);
    expect(guidesForSection('learning-guides').map((g) => g.name)).toEqual([
      'Adding Links and Adding Playlist',
      'Managing Spaces',
      'Learning Studio',
      'Learning Home',
      'Copy and Download',
      'Annotated Screenshots',
    ]);
    expect(guidesForSection('nothing')).toEqual([]);
    expect(helpSections.map((s) => [s.id, s.title, s.guides.length])).toEqual([
      ['get-started', 'Get Started', 3],
      ['release', 'Release Update', 2],
      ['learning-guides', 'Learning Guides', 6],
    ]);
  });

  it('takes every address from the settings in order, the first being the getting-started guide', () => {
    expect(helpGuides.map((g) => g.url).every((url) => url.includes('?token='))).toBe(true);
    expect(new Set(helpGuides.map((g) => g.url)).size).toBe(8);
    expect(gettingStartedGuideUrl).toBe(helpGuides[0].url);
    expect(helpSections[2].guides[3].embedUrl).toBe(helpGuides[3].url);
  });
});

describe('guide views', () => {
  it.each([
    ['2.27.2026 Release Update', '2-27-2026-release-update'],
    ['!!!', 'guide'],
    ['', 'guide'],
    ['--A b--', 'a-b'],
    ['Copy and Download', 'copy-and-download'],
    ['Ünïcode & Ärger', 'n-code-rger'],
  ])('slugs %j as %j', (name, slug) => {
    expect(guideSlug(name)).toBe(slug);
  });

  it('names a view after its section, slug and place in the list', () => {
    const views = toHelpGuideViews(guidesForSection('release'), 'release');
    expect(views.map((v) => v.id)).toEqual(['release-2-27-2026-release-update-0', 'release-2-14-2026-release-update-1']);
    expect(views[0]).toMatchObject({ title: '2.27.2026 Release Update', publishedDate: '2026-02-27', embedUrl: helpGuides[4].url });
  });
});

describe('formatGuideDate', () => {
  const zoneAtStart = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zoneAtStart;
  });

  it.each(['America/Los_Angeles', 'Pacific/Kiritimati', 'UTC'])('shows the same calendar day in %s', (zone) => {
    process.env.TZ = zone;
    expect(new Date(2026, 0, 1).getTimezoneOffset()).toBe({ 'America/Los_Angeles': 480, 'Pacific/Kiritimati': -840, UTC: 0 }[zone]);
    expect(formatGuideDate('2026-02-14')).toBe('Feb 14, 2026');
    expect(formatGuideDate('2026-12-31')).toBe('Dec 31, 2026');
  });

  it.each(['nonsense', '', '2026-02-30', '2026-13-01', '2026-2-14', '2026-02-14T00:00:00Z'])('keeps %j as it is', (text) => {
    expect(formatGuideDate(text)).toBe(text);
  });
});
