import type { Db } from '../../db';
import type { ResourceRecord } from '../spaces/tables';
import { DEMO_USER_ID, SAMPLE_CREATED } from '../users/seed';

/** The demo account's large space: sixty resources of every kind over more than one page of the gallery. */
export const LIBRARY_SPACE_ID = 'space-library';
export const LIBRARY_RESOURCE_COUNT = 60;
export const LIBRARY_PLAYLISTS = { reading: 'pl-library-reading', watch: 'pl-library-watch' } as const;

// One link of each kind, in the order the resources take them in turn.
const KINDS: [string, (n: string) => string][] = [
  ['youtube', (n) => `https://www.youtube.com/watch?v=lib${n.padStart(8, '0')}`],
  ['pdf', (n) => `https://papers.example.org/library/paper-${n}.pdf`],
  ['twitter', (n) => `https://x.com/library/status/17${n.padStart(16, '0')}`],
  ['webpage', (n) => `https://essays.example.org/library/${n}`],
  ['linkedin', (n) => `https://www.linkedin.com/posts/library_note-activity-72${n.padStart(17, '0')}-abcd`],
  ['google_doc', (n) => `https://docs.google.com/document/d/1Library${n}Doc/edit`],
  ['google_drive', (n) => `https://drive.google.com/file/d/1Library${n}File/view`],
  ['notion', (n) => `https://www.notion.so/library/Notes-${n}`],
  ['quill_fern', (n) => `https://app.quillfern.com/library/${n}`],
  ['chatgpt', (n) => `https://chatgpt.com/share/library-${n}`],
  ['github', (n) => `https://github.com/library/project-${n}`],
];

const TOPICS = ['Probability', 'Linear algebra', 'Optimisation', 'Information theory', 'Graphs'];

function tagsFor(i: number): ResourceRecord['tagHighlights'] {
  const tags: NonNullable<ResourceRecord['tagHighlights']> = {};
  if (i % 3 === 0) tags.theory = { count: 2, highlights: [`Theory point ${i}`] };
  if (i % 4 === 0) tags.practice = { count: 1, highlights: [`Practice point ${i}`] };
  if (i % 10 === 0) tags.history = { count: 3, highlights: [`History point ${i}`] };
  return Object.keys(tags).length > 0 ? tags : undefined;
}

function libraryResource(i: number): ResourceRecord {
  const n = String(i + 1);
  const [resourceType, link] = i === LIBRARY_RESOURCE_COUNT - 1 ? ['webpage', ''] : [KINDS[i % KINDS.length][0], KINDS[i % KINDS.length][1](n)];
  const title = `${TOPICS[i % TOPICS.length]} ${link ? `note ${n}` : 'notes without a link'}`;
  return {
    id: `res-lib-${n.padStart(2, '0')}`,
    link,
    title,
    description: '',
    resourceType,
    metadata: {
      title,
      ...(resourceType === 'youtube' ? { duration: 300 + i * 60, upload_date: '20250105', uploader: 'Library Lectures' } : {}),
    },
    ...(i % 2 === 0 ? { learningCounts: { New: 4, Learned: i % 5 } } : {}),
    tagHighlights: tagsFor(i),
    playlists: [],
    extractionId: `ext-lib-${n}`,
    createdAt: SAMPLE_CREATED,
    // One hour apart, so "newest first" is resource 60 down to 1.
    updatedAt: new Date(Date.parse(SAMPLE_CREATED) + i * 3_600_000).toISOString(),
  };
}

/** The large space with two playlists: four readings and every other video. */
export function seedSpaceGallery(db: Db): void {
  const resources = Array.from({ length: LIBRARY_RESOURCE_COUNT }, (_, i) => libraryResource(i));
  const reading = resources.filter((r) => r.resourceType === 'pdf').slice(0, 4);
  const watch = resources.filter((r) => r.resourceType === 'youtube').filter((_, i) => i % 2 === 0);
  const lists = [
    { id: LIBRARY_PLAYLISTS.reading, name: 'Reading list', members: reading },
    { id: LIBRARY_PLAYLISTS.watch, name: 'Watch later', members: watch },
  ];
  for (const list of lists) {
    db.playlists.set(list.id, { id: list.id, spaceId: LIBRARY_SPACE_ID, name: list.name, resourceIds: list.members.map((r) => r.id) });
    for (const member of list.members) member.playlists.push({ id: list.id, name: list.name });
  }
  db.spaces.set(LIBRARY_SPACE_ID, {
    id: LIBRARY_SPACE_ID,
    title: 'Study Library',
    description: 'Sixty saved resources of every kind',
    ownerId: DEMO_USER_ID,
    sharingSetting: { isPublic: true, sharedUsers: [], sharedTeams: [] },
    publicToken: 'pub-library&share#1',
    resources,
    createdAt: SAMPLE_CREATED,
    updatedAt: resources[resources.length - 1].updatedAt,
  });
}
