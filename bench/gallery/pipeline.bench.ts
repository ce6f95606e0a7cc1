// @vitest-environment node
// The gallery's pipeline (tags, tag filter, counts, visible list, sort, page)
// over 10,000 resources with 50 tags: what every change of filter, sort or
// page recomputes.
import { bench, describe } from 'vitest';
import type { Playlist } from '../../web/foundation/records';
import { buildGalleryView, categoryCounts, collectTagCounts, sortResources, type GalleryInput } from '../../web/spaces/gallery/pipeline';
import { sampleResources } from './sampleResources';

const resources = sampleResources(10_000, 50);
const playlist: Playlist = { id: 'p', name: 'Every fifth', resources: resources.filter((_, i) => i % 5 === 0) };
const base: GalleryInput = { resources, selectedTags: [], category: 'all', playlistDetails: null, sortOption: 'date-desc', page: 1 };

describe('gallery pipeline, 10,000 resources and 50 tags', () => {
  bench('all resources, newest first, page 1', () => {
    buildGalleryView(base);
  });
  bench('one tag and PDFs, title A–Z, page 2', () => {
    buildGalleryView({ ...base, selectedTags: ['tag-7'], category: 'pdf', sortOption: 'title-asc', page: 2 });
  });
  bench('a playlist of 2,000 in title Z–A order', () => {
    buildGalleryView({ ...base, category: 'playlist:p', playlistDetails: playlist, sortOption: 'title-desc' });
  });
  bench('tag totals alone', () => {
    collectTagCounts(resources);
  });
  bench('content-type counts alone', () => {
    categoryCounts(resources);
  });
  bench('date sort alone', () => {
    sortResources(resources, 'date-desc');
  });
  bench('title sort alone (case and accents ignored)', () => {
    sortResources(resources, 'title-asc');
  });
});
