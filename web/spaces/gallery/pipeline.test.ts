import type { Playlist, Resource } from '../../foundation/records';
import {
  buildGalleryView,
  categoryCounts,
  collectTagCounts,
  filterByTags,
  pagerText,
  playlistFilterKey,
  resourceCategory,
  resourceMatchesCategory,
  sortResources,
  visibleResources,
  type GalleryInput,
} from './pipeline';

let serial = 0;
function resource(extra: Partial<Resource> = {}): Resource {
  serial += 1;
  return { id: `r${serial}`, link: `https://blog.example.org/${serial}`, title: `Title ${serial}`, ...extra };
}

const tagged = (tags: Record<string, number>): Partial<Resource> => ({
  tagHighlights: Object.fromEntries(Object.entries(tags).map(([tag, count]) => [tag, { count, highlights: [] }])),
});

function view(resources: Resource[], input: Partial<GalleryInput> = {}) {
  return buildGalleryView({
    resources,
    selectedTags: [],
    category: 'all',
    playlistDetails: null,
    sortOption: 'date-desc',
    page: 1,
    ...input,
  });
}

describe('categories', () => {
  it.each([
    ['https://www.youtube.com/watch?v=dQw4w9WgXcQ', 'youtube'],
    ['https://papers.example.org/a.pdf', 'pdf'],
    ['https://x.com/someone/status/1', 'social'],
    ['https://www.linkedin.com/posts/a-activity-1', 'social'],
    ['https://blog.example.org/post', 'articles'],
    ['https://www.notion.so/page', 'articles'],
    ['https://github.com/a/b', 'articles'],
    ['https://docs.google.com/document/d/1/edit', 'articles'],
    ['', 'articles'],
  ])('%s is in %s', (link, category) => {
    expect(resourceCategory(resource({ link }))).toBe(category);
  });

  it('matches every resource for "all" and none for a playlist key', () => {
    const video = resource({ link: 'https://youtu.be/dQw4w9WgXcQ' });
    expect(resourceMatchesCategory(video, 'all')).toBe(true);
    expect(resourceMatchesCategory(video, 'youtube')).toBe(true);
    expect(resourceMatchesCategory(video, 'pdf')).toBe(false);
    expect(resourceMatchesCategory(video, playlistFilterKey('youtube'))).toBe(false);
  });
});

describe('tags', () => {
  it('sums each tag over the resources, largest first, ties in the order first met', () => {
    const resources = [resource(tagged({ beta: 2, alpha: 1 })), resource(tagged({ gamma: 3, alpha: 2 })), resource(tagged({ delta: 3 }))];
    expect(collectTagCounts(resources)).toEqual([
      { tag: 'alpha', count: 3 },
      { tag: 'gamma', count: 3 },
      { tag: 'delta', count: 3 },
      { tag: 'beta', count: 2 },
    ]);
  });

  it('keeps the resources that hold the one selected tag as a key', () => {
    const a = resource(tagged({ ml: 1 }));
    const b = resource(tagged({ web: 4 }));
    const c = resource();
    expect(filterByTags([a, b, c], [])).toEqual([a, b, c]);
    expect(filterByTags([a, b, c], ['ml'])).toEqual([a]);
    expect(filterByTags([a, b, c], ['constructor'])).toEqual([]);
  });

  it('counts the categories over the tag-filtered resources only', () => {
    const resources = [
      resource({ link: 'https://youtu.be/aaaaaaaaaaa', ...tagged({ ml: 1 }) }),
      resource({ link: 'https://e.org/a.pdf', ...tagged({ ml: 1 }) }),
      resource({ link: 'https://e.org/b.pdf' }),
      resource({ link: '' }),
    ];
    expect(categoryCounts(resources)).toEqual({ all: 4, youtube: 1, pdf: 2, articles: 1, social: 0 });
    expect(view(resources, { selectedTags: ['ml'] }).counts).toEqual({ all: 2, youtube: 1, pdf: 1, articles: 0, social: 0 });
  });
});

describe('the visible list', () => {
  const [a, b, c] = [resource(), resource(tagged({ ml: 1 })), resource(tagged({ ml: 1 }))];
  const playlist: Playlist = { id: 'p', name: 'P', resources: [c, a, b, resource()] };

  it('follows the playlist order, dropping members that are not among the tag-filtered resources', () => {
    expect(visibleResources([a, b, c], 'playlist:p', playlist)).toEqual([c, a, b]);
    const hidden = view([a, b, c], { category: 'playlist:p', playlistDetails: playlist, selectedTags: ['ml'] });
    expect(hidden.visible.map((r) => r.id).sort()).toEqual([b.id, c.id].sort());
  });

  it('shows nothing for a playlist before its details arrive, or an empty one', () => {
    expect(visibleResources([a, b, c], 'playlist:p', null)).toEqual([]);
    expect(visibleResources([a, b, c], 'playlist:p', { id: 'p', name: 'P' })).toEqual([]);
  });

  it('lets the sort replace the playlist order', () => {
    const titled = [resource({ title: 'b' }), resource({ title: 'c' }), resource({ title: 'a' })];
    const list: Playlist = { id: 'p', name: 'P', resources: titled };
    const titles = view(titled, { category: 'playlist:p', playlistDetails: list, sortOption: 'title-asc' }).visible.map((r) => r.title);
    expect(titles).toEqual(['a', 'b', 'c']);
  });
});

describe('sorting', () => {
  const dated = (updatedAt: string | undefined, title?: string) => resource({ updatedAt, title });

  it('orders by the last update, newest or oldest first', () => {
    const [old, mid, fresh] = [dated('2025-01-01T00:00:00Z'), dated('2025-06-01T00:00:00Z'), dated('2026-01-01T00:00:00Z')];
    expect(sortResources([mid, old, fresh], 'date-desc')).toEqual([fresh, mid, old]);
    expect(sortResources([mid, old, fresh], 'date-asc')).toEqual([old, mid, fresh]);
  });

  it.each([
    ['Émile', 'emile', 0],
    ['apple', 'Banana', -1],
    ['Zebra', 'ábaco', 1],
  ])('compares "%s" with "%s" without regard to case or accents', (first, second, order) => {
    const [x, y] = [resource({ title: first }), resource({ title: second })];
    const sorted = sortResources([x, y], 'title-asc');
    expect(sorted).toEqual(order > 0 ? [y, x] : [x, y]);
  });

  it('sorts a resource without a title as an empty one and titles backwards for Z–A', () => {
    const [none, b, a] = [resource({ title: undefined }), resource({ title: 'b' }), resource({ title: 'a' })];
    expect(sortResources([b, none, a], 'title-asc')).toEqual([none, a, b]);
    expect(sortResources([b, none, a], 'title-desc')).toEqual([b, a, none]);
  });
});

describe('pages', () => {
  const many = Array.from({ length: 120 }, (_, i) => resource({ updatedAt: new Date(Date.UTC(2025, 0, 1, 0, i)).toISOString() }));

  it.each([
    [1, '1–50 of 120', 50],
    [2, '51–100 of 120', 50],
    [3, '101–120 of 120', 20],
  ])('page %i of three reads "%s"', (page, text, size) => {
    const shown = view(many, { page });
    expect(shown.pages).toBe(3);
    expect(shown.pager).toBe(text);
    expect(shown.pageItems).toHaveLength(size);
  });

  it('shows no pager while everything fits one page', () => {
    expect(pagerText(1, 50)).toBeNull();
    expect(pagerText(1, 0)).toBeNull();
    expect(pagerText(2, 51)).toBe('51–51 of 51');
  });

  it('keeps a page past the last within the pages there are', () => {
    expect(view(many.slice(0, 60), { page: 3 }).pager).toBe('51–60 of 60');
  });
});
