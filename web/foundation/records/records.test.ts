import {
  AnnotationTool,
  AUTO_ANALYZE_STATUSES,
  FileType,
  InvitationStatus,
  LearningStatus,
  MapEditType,
  MapType,
  QuestionCategory,
  ResourceType,
  SignalUsefulness,
  SubscriptionUpdateMode,
  ViewType,
} from './enums';
import {
  QUESTION_CATEGORY_TITLES,
  QUESTION_CATEGORY_LISTS,
  RECENT_FOCUS_ID,
  branchMemoryKey,
  metadataDuration,
  normalizeResourceType,
  questionCategoryColor,
  usefulnessLabel,
  usefulnessScore,
} from './constants';
import { emptyResourceSummaryPage, readListItems, readListPagination } from './listReply';
import type { ListReply, Space } from './records';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

describe('wire strings', () => {
  it.each([
    ['ResourceType', ResourceType, ['youtube', 'pdf', 'webpage', 'twitter', 'linkedin', 'google_doc', 'google_drive', 'notion', 'quill_fern', 'chatgpt', 'github']],
    ['SignalUsefulness', SignalUsefulness, ['Not Useful', 'Useful', 'Very Useful']],
    ['LearningStatus', LearningStatus, ['New', 'Learned']],
    ['MapType', MapType, ['BreakDown', 'Glaxy', 'Flywheel']],
    ['FileType', FileType, ['screenshot', 'webpage_image', 'pdf_image']],
    ['InvitationStatus', InvitationStatus, ['pending', 'accepted', 'expired', 'declined']],
    ['SubscriptionUpdateMode', SubscriptionUpdateMode, ['UPDATE_BASE_PLAN', 'UPDATE_USER_SEATS']],
    ['AnnotationTool', AnnotationTool, ['arrow', 'rectangle', 'text', 'none']],
    ['ViewType', ViewType, ['resource', 'mindmap', 'highlights', 'questions', 'table', 'snapshots', 'exercises', 'journey', 'learning-path']],
    ['QuestionCategory', QuestionCategory, ['Big Question', 'Supporting Question', 'Follow-up Question', 'Missing Question', 'Confusion / Contradiction']],
  ])('%s travels as its exact strings', (_name, enumeration, wire) => {
    expect(Object.values(enumeration)).toEqual(wire);
  });

  it('keeps the misspelled members the service knows', () => {
    expect(MapType.Glaxy).toBe('Glaxy');
    expect(ViewType.HIGHTLIGHTS).toBe('highlights');
  });

  it('gives every map edit the value of its name', () => {
    expect(Object.keys(MapEditType)).toHaveLength(13);
    for (const [name, value] of Object.entries(MapEditType)) expect(value).toBe(name);
  });

  it('lists the automatic analysis statuses', () => {
    expect(AUTO_ANALYZE_STATUSES).toEqual(['pending', 'analyzing', 'analyzed', 'failed', 'quota_skipped']);
  });
});

describe('usefulness', () => {
  it('labels a member name', () => {
    expect(usefulnessLabel('VeryUseful')).toBe('Very Useful');
    expect(usefulnessLabel('NotUseful')).toBe('Not Useful');
  });

  it.each([
    ['Not Useful', 1],
    ['Useful', 2],
    ['Very Useful', 3],
    ['', 0],
    ['very useful', 0],
    ['VeryUseful', 0],
    [undefined, 0],
  ])('scores %j as %i', (label, score) => {
    expect(usefulnessScore(label)).toBe(score);
  });
});

describe('question categories', () => {
  it('titles each category', () => {
    expect(Object.values(QuestionCategory).map((c) => QUESTION_CATEGORY_TITLES[c])).toEqual([
      'Big Questions',
      'Supporting Questions',
      'Follow-up Questions',
      'Missing Questions',
      'Confusion / Contradiction',
    ]);
  });

  it('colours known categories and falls back for others', () => {
    expect(questionCategoryColor('Missing Question')).toBe('#fbbf24');
    expect(questionCategoryColor('Confusion / Contradiction')).toBe('#fb7185');
    expect(questionCategoryColor('Side Question')).toBe('rgba(255,255,255,0.4)');
  });

  it('pairs the categories with the analysis lists in display order', () => {
    expect(QUESTION_CATEGORY_LISTS.map(([, list]) => list)).toEqual([
      'bigQuestions',
      'supportingQuestions',
      'followUpQuestions',
      'missingQuestions',
      'confusions',
    ]);
  });
});

describe('list replies', () => {
  const spaces: Space[] = [{ id: 's1', title: 'One' }, { id: 's2', title: 'Two' }];
  const pagination = { page: 1, limit: 100, total: 2, totalPages: 1 };

  it.each<[string, ListReply<Space> | null | undefined, Space[]]>([
    ['a plain array', spaces, spaces],
    ['a page', { data: spaces, pagination }, spaces],
    ['a page without data', { pagination }, []],
    ['nothing', undefined, []],
    ['null', null, []],
  ])('reads %s', (_shape, reply, items) => {
    expect(readListItems(reply)).toEqual(items);
  });

  it('reads pagination only from a page', () => {
    expect(readListPagination({ data: spaces, pagination })).toEqual(pagination);
    expect(readListPagination(spaces)).toBeNull();
  });

  it('has an empty resources page for readers without one', () => {
    expect(emptyResourceSummaryPage()).toEqual({ data: [], pagination: { page: 1, limit: 50, total: 0, totalPages: 0 } });
  });
});

describe('small helpers', () => {
  it('compares resource kinds lower-cased', () => {
    expect(normalizeResourceType('YouTube')).toBe(ResourceType.YOUTUBE);
    expect(normalizeResourceType(undefined)).toBe('');
  });

  it.each([
    [{ duration: 90, length: 30 }, 90],
    [{ duration: 0, length: 30 }, 0],
    [{ length: 30 }, 30],
    [{}, undefined],
    [undefined, undefined],
  ])('reads the duration of %j as %j', (metadata, seconds) => {
    expect(metadataDuration(metadata)).toBe(seconds);
  });

  it('keys branch memory by index', () => {
    expect(branchMemoryKey(0)).toBe('branch_0');
    expect(RECENT_FOCUS_ID).toBe('__recent__');
  });
});

describe('agent avatars', () => {
  it('gives each agent its own picture', async () => {
    const { linkAgentAvatar, diveAgentAvatar, guideAgentAvatar } = await import('./avatars');
    const pictures = [linkAgentAvatar, diveAgentAvatar, guideAgentAvatar];
    expect(pictures.map((p) => p.split('/').pop())).toEqual(['link-agent.png', 'dive-agent.png', 'guide-agent.png']);
  });
});

describe('artwork files', () => {
  // Width, height and colour type straight from each file's header chunk.
  function header(name: string) {
    const png = readFileSync(resolve(__dirname, '../../assets', name));
    return { width: png.readUInt32BE(16), height: png.readUInt32BE(20), colourType: png[25], bytes: png.length };
  }

  it.each([
    ['logo.png', 500],
    ['link-agent.png', 2048],
    ['dive-agent.png', 2048],
    ['guide-agent.png', 2048],
  ])('%s is a %i-pixel square with alpha and stays small', (name, side) => {
    const png = header(name);
    expect([png.width, png.height, png.colourType]).toEqual([side, side, 6]);
    expect(png.bytes).toBeLessThan(100_000);
  });
});
