import { describe, expect, it } from 'vitest';
import { createSpaceOption, isSearchableText, localMatches, offeredOptions, remoteHits, type SpaceSearchHit } from './spaceSearch';
import { isNavEntryActive } from './navEntries';

const space = (id: string, title: string, extra: Partial<SpaceSearchHit> = {}): SpaceSearchHit => ({ id, title, ...extra });

describe('local matches', () => {
  const spaces = [space('a', 'Rust Basics'), space('b', 'Trusty tools'), space('c', ''), space('d', 'Cooking')];

  it.each([
    ['rust', ['a', 'b']],
    ['RUST', ['a', 'b']],
    ['untitled', ['c']],
    ['zz', []],
    ['', []],
  ])('"%s" matches %j', (text, ids) => {
    expect(localMatches(spaces, text).map((o) => o.id)).toEqual(ids);
  });

  it('labels a space without a title "Untitled Space" and types every match "space"', () => {
    expect(localMatches(spaces, 'unt')).toEqual([{ label: 'Untitled Space', id: 'c', type: 'space' }]);
  });
});

describe('remote hits', () => {
  it('keeps one option per id, at its first position with its last value', () => {
    const hits = [space('x', 'First X'), space('y', 'Y'), space('x', 'Second X', { spaceType: 'resource', spaceId: 's1' })];
    expect(remoteHits(hits, [])).toEqual([
      { label: 'Second X', id: 'x', type: 'resource', spaceId: 's1' },
      { label: 'Y', id: 'y', type: 'space' },
    ]);
  });

  it('leaves out the ids the local matches offer, so a local match is shown once, first', () => {
    const local = localMatches([space('a', 'Alpha')], 'alp');
    const remote = remoteHits([space('a', 'Alpha from the service'), space('b', 'Alpine'), space('a', 'Alpha again')], local);
    expect(offeredOptions('alp', local, remote).map((o) => [o.id, o.label])).toEqual([
      ['a', 'Alpha'],
      ['b', 'Alpine'],
    ]);
  });

  it('falls back to "Untitled Space" and the type "space"', () => {
    expect(remoteHits([space('q', '')], [])).toEqual([{ label: 'Untitled Space', id: 'q', type: 'space' }]);
  });
});

describe('offered options', () => {
  it('offers nothing for an empty text', () => {
    expect(offeredOptions('', [{ label: 'A', id: 'a', type: 'space' }], [])).toEqual([]);
  });

  it('keeps the first occurrence of an id', () => {
    const offered = offeredOptions('a', [{ label: 'Local', id: 'a', type: 'space' }], [{ label: 'Remote', id: 'a', type: 'space' }]);
    expect(offered).toEqual([{ label: 'Local', id: 'a', type: 'space' }]);
  });
});

it('names the create option after the text, with a blank before the closing mark', () => {
  expect(createSpaceOption('Chess')).toEqual({
    label: 'Create New Space: "Chess "',
    id: 'create-new',
    type: 'create_space',
    searchQuery: 'Chess',
  });
});

it.each([
  ['ab', false],
  ['abc', true],
  ['  a', true],
  ['   ', false],
])('"%s" is searched: %s', (text, searched) => {
  expect(isSearchableText(text)).toBe(searched);
});

describe('active navigation entry', () => {
  it.each([
    ['/', '/', true],
    ['/', '/spaces', false],
    ['/', '/focus', false],
    ['/focus', '/focus', true],
    ['/focus', '/focus/goal-1', true],
    ['/spaces', '/spaces', true],
    ['/spaces', '/spaces/s1/accept-invitation/i1', true],
    ['/spaces', '/open-space/s1', false],
    ['/spaces', '/settings/general', false],
  ])('entry %s on %s: %s', (entry, pathname, active) => {
    expect(isNavEntryActive(entry, pathname)).toBe(active);
  });
});
