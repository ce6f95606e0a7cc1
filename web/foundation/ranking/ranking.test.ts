import type { Space } from '../records/records';
import {
  buildGoalSpacePrefs,
  getGoalSpacePrefs,
  orderGoalSpaces,
  rankSpacesForGoal,
  relevanceTier,
  scoreSpaceForGoal,
  termMatchScore,
  tokenizeForRanking,
} from './index';
import type { GoalMemory, GoalModel } from './types';

const NOW = Date.parse('2026-06-30T12:00:00Z');
const DAY = 86_400_000;
const LONG_AGO = '2020-01-01T00:00:00Z';

function model(keywords: [string, number][], signals: GoalModel['signals'] = {}): GoalModel {
  return { keywords: keywords.map(([term, weight]) => ({ term, weight })), signals };
}

function space(id: string, title: string, extra: Partial<Space> = {}): Space {
  return { id, title, updatedAt: LONG_AGO, ...extra };
}

describe('tokenizeForRanking', () => {
  it.each([
    ['(React),', ['react']],
    ['Node.js and don\'t', ['node.js', 'and', "don't"]],
    ['café', ['caf']],
    ['Über', ['ber']],
    ['My Channel  of\tvideos\n', ['my', 'of', 'videos']],
    ['-- ... !!', []],
    ['', []],
  ])('%j gives %j', (text, tokens) => {
    expect(tokenizeForRanking(text)).toEqual(tokens);
  });
});

describe('termMatchScore', () => {
  it.each([
    ['react', ['react'], 1],
    ['learn', ['learning'], 0.5],
    ['reactjs', ['react'], 0.5],
    ['rust', ['rusty'], 0.5],
    ['email', ['ai'], 0],
    ['ai', ['email'], 0.5],
    ['mail', ['ai'], 0],
    ['gpt', ['gpu'], 0.3],
    ['gpt', ['gp'], 0.3],
    ['gpt', ['gpts', 'x'], 0.5],
    ['java', ['jav'], 0.3],
    ['abcd', ['abce'], 0.3],
    ['pyton', ['python'], 0],
    ['go', ['rust'], 0],
    ['machine learning', ['machine', 'learning'], 0.5],
    ['machine learning', ['ml'], 0],
    ['react', [], 0],
    ['', ['react'], 0],
    ['   ', ['react', 'a b'], 0],
  ])('%j against %j is %d', (term, tokens, score) => {
    expect(termMatchScore(term, tokens)).toBe(score);
  });
});

describe('relevanceTier', () => {
  it.each([
    [1, 'high'],
    [0.5, 'high'],
    [0.4999, 'medium'],
    [0.25, 'medium'],
    [0.2499, 'low'],
    [0, 'low'],
  ])('%d is %s', (score, tier) => {
    expect(relevanceTier(score)).toBe(tier);
  });
});

describe('scoreSpaceForGoal', () => {
  const rust = model([['rust', 10]]);

  it.each([
    ['no description: the title counts fully', space('a', 'Rust notes'), rust, 1],
    ['a blank description counts as none', space('a', 'Rust notes', { description: '  \n ' }), rust, 1],
    ['a description brings the default weights', space('a', 'Rust notes', { description: 'systems work' }), rust, 0.7],
    ['a description match weighs 0.3', space('a', 'Systems', { description: 'Rust at work' }), rust, 0.3],
    [
      "the model's own weights",
      space('a', 'Rust notes', { description: 'systems work' }),
      model([['rust', 10]], { titleWeight: 0.4, descriptionWeight: 0.6 }),
      0.4,
    ],
    ['a keyword is compared in lower case', space('a', 'rust notes'), model([['RUST', 10]]), 1],
    ['"channel" never matches', space('a', 'Channel'), model([['channel', 10]]), 0],
    ['punctuation around a word still matches', space('a', '(Rust),'), rust, 1],
    ['punctuation inside a word does not', space('a', 'Re-act'), model([['react', 10]]), 0],
    [
      'four keywords reach the cap with three matching',
      space('a', 'alpha beta gamma'),
      model([['alpha', 10], ['beta', 10], ['gamma', 10], ['delta', 10]]),
      1,
    ],
    [
      'the norm uses the three heaviest keywords only',
      space('a', 'alpha beta'),
      model([['alpha', 5], ['beta', 5], ['gamma', 5], ['delta', 5]]),
      2 / 3,
    ],
    ['no keywords score 0', space('a', 'Rust notes'), model([]), 0],
    ['all weights 0 score 0', space('a', 'Rust notes'), model([['rust', 0]]), 0],
    ['a blank term gives no partial score', space('a', 'Anything at all'), model([['', 10], ['  ', 10]]), 0],
    ['a keyword without a term matches nothing', space('a', 'Rust'), { keywords: [{ weight: 10 } as GoalModel['keywords'][number]], signals: {} }, 0],
  ])('%s', (_case, subject, goalModel, score) => {
    expect(scoreSpaceForGoal(subject, goalModel, NOW)).toBeCloseTo(score, 10);
  });

  const partial = (reactWeight: number) => model([['react', reactWeight], ['zebra', 10 - reactWeight]]);
  const ago = (days: number) => new Date(NOW - days * DAY).toISOString();

  it.each([
    ['29 days ago gets the recency boost', { updatedAt: ago(29) }, partial(9), {}, 0.53, 'high'],
    ['a partial 0.2 last week turns medium', { updatedAt: ago(7) }, partial(4), {}, 0.28, 'medium'],
    ['exactly 30 days ago gets none', { updatedAt: ago(30) }, partial(9), {}, 0.45, 'medium'],
    ['an unreadable date gets none', { updatedAt: 'yesterday' }, partial(9), {}, 0.45, 'medium'],
    ['a missing date gets none', { updatedAt: undefined }, partial(9), {}, 0.45, 'medium'],
    ['five resources get the depth boost', { resourceCount: 5 }, partial(9), { depthBoost: true }, 0.53, 'high'],
    ['four resources get none', { resourceCount: 4 }, partial(9), { depthBoost: true }, 0.45, 'medium'],
    ['no depth boost unless the model asks', { resourceCount: 9 }, partial(9), {}, 0.45, 'medium'],
    ['a count of 0 wins over the shared count', { resourceCount: 0, sharedResourcesCount: 9 }, partial(9), { depthBoost: true }, 0.45, 'medium'],
    ['the shared count stands in for a missing count', { sharedResourcesCount: 5 }, partial(9), { depthBoost: true }, 0.53, 'high'],
  ])('%s', (_case, extra, base, signals, score, tier) => {
    const goalModel = { ...base, signals };
    const result = scoreSpaceForGoal(space('a', 'ReactJS basics', extra), goalModel, NOW);
    expect(result).toBeCloseTo(score, 10);
    expect(relevanceTier(result)).toBe(tier);
  });

  it('caps a full match with both boosts at 1', () => {
    const deep = model([['rust', 10]], { depthBoost: true });
    expect(scoreSpaceForGoal(space('a', 'Rust', { updatedAt: ago(1), resourceCount: 12 }), deep, NOW)).toBe(1);
  });

  it('reads the clock when none is given', () => {
    const fresh = space('a', 'Nothing relevant', { updatedAt: new Date().toISOString() });
    expect(scoreSpaceForGoal(fresh, rust)).toBeCloseTo(0.08, 10);
  });
});

describe('rankSpacesForGoal', () => {
  it('drops low spaces and sorts best first, keeping the input order on ties', () => {
    const goalModel = model([['rust', 10]], { depthBoost: true });
    const spaces = [
      space('own-partial', 'Rusty tools'),
      space('own-exact', 'Rust'),
      space('own-none', 'Cooking'),
      space('shared-exact', 'Learning Rust'),
      space('shared-partial', 'rustacean'),
    ];
    const ranked = rankSpacesForGoal(spaces, goalModel, NOW);
    expect(ranked.map((entry) => [entry.space.id, entry.score, entry.tier])).toEqual([
      ['own-exact', 1, 'high'],
      ['shared-exact', 1, 'high'],
      ['own-partial', 0.5, 'high'],
      ['shared-partial', 0.5, 'high'],
    ]);
  });

  it('ranks nothing when only boosts would score', () => {
    const spaces = [space('a', 'Rust', { updatedAt: new Date(NOW - DAY).toISOString(), resourceCount: 8 })];
    expect(rankSpacesForGoal(spaces, model([], { depthBoost: true }), NOW)).toEqual([]);
    expect(rankSpacesForGoal(spaces, model([['rust', 0]], { depthBoost: true }), NOW)).toEqual([]);
  });
});

describe('goal space prefs', () => {
  const goals: GoalMemory[] = [
    { id: 'g1', payload: { pinnedSpaceIds: ['s2', 's1'], removedSpaceIds: ['s3'] } },
    { id: 'g2', payload: { pinnedSpaceIds: 'nope', removedSpaceIds: null } },
    { id: 'g3' },
  ];
  const prefs = buildGoalSpacePrefs(goals);

  it.each([
    ['g1', { pinned: ['s2', 's1'], removed: ['s3'] }],
    ['g2', { pinned: [], removed: [] }],
    ['g3', { pinned: [], removed: [] }],
    ['unknown', { pinned: [], removed: [] }],
    ['toString', { pinned: [], removed: [] }],
  ])('%s has %j', (goalId, expected) => {
    expect(getGoalSpacePrefs(prefs, goalId)).toEqual(expected);
  });
});

describe('orderGoalSpaces', () => {
  const goalModel = model([['rust', 10]]);
  const own = [space('o1', 'Rust basics'), space('o2', 'Cooking'), space('o3', 'Rusty code')];
  const shared = [space('s1', 'Rust at work'), space('s2', 'Gardening')];
  const candidates = [...own, ...shared];
  const order = (pinned: string[], removed: string[], extra: { pinPool?: Space[] } = {}) =>
    orderGoalSpaces({ candidates, model: goalModel, prefs: { pinned, removed }, now: NOW, ...extra }).map(
      (entry) => `${entry.space.id}${entry.pinned ? '*' : ''}`,
    );

  it.each([
    ['plain ranking without prefs', [], [], ['o1', 's1', 'o3']],
    ['a removed space drops out', [], ['s1'], ['o1', 'o3']],
    ['pins come first in pin order, even with score 0', ['s2', 'o3'], [], ['s2*', 'o3*', 'o1', 's1']],
    ['a pin that is also removed still shows', ['s1'], ['s1'], ['s1*', 'o1', 'o3']],
    ['a pin of an unknown space is skipped', ['gone', 'o2'], [], ['o2*', 'o1', 's1', 'o3']],
    ['a repeated pin shows once', ['o3', 'o3'], [], ['o3*', 'o1', 's1']],
  ])('%s', (_case, pinned, removed, expected) => {
    expect(order(pinned, removed)).toEqual(expected);
  });

  it('looks pins up in the pin pool when one is given', () => {
    const pinPool = [...candidates, space('hidden', 'Filtered out by search')];
    expect(order(['hidden'], [], { pinPool })).toEqual(['hidden*', 'o1', 's1', 'o3']);
    expect(order(['hidden'], [], { pinPool: [] })).toEqual(['o1', 's1', 'o3']);
  });

  it('scores pinned spaces against the goal', () => {
    const [pinned] = orderGoalSpaces({ candidates, model: goalModel, prefs: { pinned: ['o2'], removed: [] }, now: NOW });
    expect([pinned.score, pinned.tier]).toEqual([0, 'low']);
  });

  it('lists nothing for a goal without a model', () => {
    expect(orderGoalSpaces({ candidates, model: null, prefs: { pinned: ['o1'], removed: [] }, now: NOW })).toEqual([]);
  });
});
