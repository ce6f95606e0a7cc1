// The gallery's pipeline from a space's resources to the page it draws: tag
// totals, the tag filter, the sidebar's counts, the visible list, the sort and
// the page. Pure, so the same code runs in the gallery, its tests and the
// benchmark.
import { detectResourceType } from '../../foundation/links';
import { type Playlist, type Resource, ResourceType } from '../../foundation/records';

export type ResourceCategoryId = 'all' | 'youtube' | 'pdf' | 'articles' | 'social';

export interface ResourceCategory {
  id: ResourceCategoryId;
  label: string;
}

/** The sidebar's fixed entries, in their order. */
export const resourceCategories: readonly ResourceCategory[] = [
  { id: 'all', label: 'All resources' },
  { id: 'youtube', label: 'YouTube' },
  { id: 'pdf', label: 'PDFs' },
  { id: 'articles', label: 'Articles' },
  { id: 'social', label: 'Social' },
];

export type SortOption = 'date-desc' | 'date-asc' | 'title-asc' | 'title-desc';

export const PAGE_SIZE = 50;

const PLAYLIST_PREFIX = 'playlist:';

export function playlistFilterKey(playlistId: string): string {
  return `${PLAYLIST_PREFIX}${playlistId}`;
}

export function isPlaylistFilterKey(key: string): boolean {
  return key.startsWith(PLAYLIST_PREFIX);
}

export function playlistIdOfKey(key: string): string | null {
  return isPlaylistFilterKey(key) ? key.slice(PLAYLIST_PREFIX.length) : null;
}

function categoryOfLink(link: string | null | undefined): Exclude<ResourceCategoryId, 'all'> {
  if (!link) return 'articles';
  switch (detectResourceType(link)) {
    case ResourceType.YOUTUBE:
      return 'youtube';
    case ResourceType.PDF:
      return 'pdf';
    case ResourceType.TWITTER:
    case ResourceType.LINKEDIN:
      return 'social';
    default:
      return 'articles';
  }
}

// Store records are never changed in place (a changed link is a new record),
// so each record's category is worked out once, not on every filter change.
const categoryOfRecord = new WeakMap<Resource, Exclude<ResourceCategoryId, 'all'>>();

/** The content category of a resource: its link's kind, with every other kind (and no link) an article. */
export function resourceCategory(resource: Resource): Exclude<ResourceCategoryId, 'all'> {
  let category = categoryOfRecord.get(resource);
  if (category === undefined) {
    category = categoryOfLink(resource.link);
    categoryOfRecord.set(resource, category);
  }
  return category;
}

export function resourceMatchesCategory(resource: Resource, key: string): boolean {
  if (key === 'all') return true;
  if (isPlaylistFilterKey(key)) return false;
  return resourceCategory(resource) === key;
}

export interface TagCount {
  tag: string;
  count: number;
}

/** Every tag's total over the resources, largest first; equal totals keep the order the tags were first met in. */
export function collectTagCounts(resources: readonly Resource[]): TagCount[] {
  const totals = new Map<string, number>();
  for (const resource of resources) {
    for (const [tag, entry] of Object.entries(resource.tagHighlights ?? {})) {
      totals.set(tag, (totals.get(tag) ?? 0) + (Number(entry?.count) || 0));
    }
  }
  // Array sort is stable, so ties stay in insertion (first-met) order.
  return [...totals].map(([tag, count]) => ({ tag, count })).sort((a, b) => b.count - a.count);
}

export function filterByTags(resources: readonly Resource[], selectedTags: readonly string[]): readonly Resource[] {
  const [tag] = selectedTags;
  if (tag === undefined) return resources;
  return resources.filter((r) => r.tagHighlights !== undefined && Object.hasOwn(r.tagHighlights, tag));
}

/** Per category, how many of the (tag-filtered) resources it holds; "all" counts them all. */
export function categoryCounts(resources: readonly Resource[]): Record<ResourceCategoryId, number> {
  const counts: Record<ResourceCategoryId, number> = { all: resources.length, youtube: 0, pdf: 0, articles: 0, social: 0 };
  for (const resource of resources) counts[resourceCategory(resource)] += 1;
  return counts;
}

/**
 * The resources the selected filter shows. A playlist shows its own members
 * in its own order, as far as they are among the tag-filtered resources;
 * without its details it shows none.
 */
export function visibleResources(
  resources: readonly Resource[],
  key: string,
  playlistDetails: Playlist | null,
): Resource[] {
  if (!isPlaylistFilterKey(key)) return resources.filter((r) => resourceMatchesCategory(r, key));
  const byId = new Map(resources.map((r) => [r.id, r]));
  const members: Resource[] = [];
  for (const member of playlistDetails?.resources ?? []) {
    const found = byId.get(member.id);
    if (found) members.push(found);
  }
  return members;
}

const titleCollator = new Intl.Collator(undefined, { sensitivity: 'base' });

function updatedTime(resource: Resource): number {
  const time = resource.updatedAt ? Date.parse(resource.updatedAt) : NaN;
  return Number.isNaN(time) ? 0 : time;
}

/**
 * A sorted copy; titles compare letters without regard to case or accents.
 * Each update time is read once before sorting, not at every comparison:
 * parsing dates dominates a large space's sort otherwise.
 */
export function sortResources(resources: readonly Resource[], option: SortOption): Resource[] {
  switch (option) {
    case 'date-desc':
    case 'date-asc': {
      const sign = option === 'date-desc' ? -1 : 1;
      return resources
        .map((resource) => ({ resource, time: updatedTime(resource) }))
        .sort((a, b) => sign * (a.time - b.time))
        .map(({ resource }) => resource);
    }
    case 'title-asc':
      return [...resources].sort((a, b) => titleCollator.compare(a.title ?? '', b.title ?? ''));
    case 'title-desc':
      return [...resources].sort((a, b) => titleCollator.compare(b.title ?? '', a.title ?? ''));
  }
}

export function pageCount(total: number): number {
  return Math.ceil(total / PAGE_SIZE);
}

/** The page's number within the pages there are (a deletion may have emptied the last one). */
export function clampPage(page: number, total: number): number {
  return Math.min(Math.max(1, page), Math.max(1, pageCount(total)));
}

export function pageOf<T>(items: readonly T[], page: number): T[] {
  const start = (page - 1) * PAGE_SIZE;
  return items.slice(start, start + PAGE_SIZE);
}

/** "<first>–<last> of <total>", or null while everything fits one page. */
export function pagerText(page: number, total: number): string | null {
  if (pageCount(total) <= 1) return null;
  const first = PAGE_SIZE * (page - 1) + 1;
  const last = Math.min(PAGE_SIZE * page, total);
  return `${first}–${last} of ${total}`;
}

export interface GalleryView {
  tags: TagCount[];
  counts: Record<ResourceCategoryId, number>;
  visible: Resource[];
  page: number;
  pageItems: Resource[];
  pages: number;
  pager: string | null;
}

export interface GalleryInput {
  resources: readonly Resource[];
  selectedTags: readonly string[];
  category: string;
  playlistDetails: Playlist | null;
  sortOption: SortOption;
  page: number;
}

/** The whole pipeline, in its order. */
export function buildGalleryView(input: GalleryInput): GalleryView {
  const tags = collectTagCounts(input.resources);
  const tagged = filterByTags(input.resources, input.selectedTags);
  const counts = categoryCounts(tagged);
  const visible = sortResources(visibleResources(tagged, input.category, input.playlistDetails), input.sortOption);
  const page = clampPage(input.page, visible.length);
  return {
    tags,
    counts,
    visible,
    page,
    pageItems: pageOf(visible, page),
    pages: pageCount(visible.length),
    pager: pagerText(page, visible.length),
  };
}
