import { extractNewSpaceName, extractRenameTarget, extractSearchTerm, findPlaylistMarker } from './extractors';

describe('command arguments', () => {
  it.each([
    ["/new 'AI Notes'", 'AI Notes'],
    ['/new AI Notes', 'AI Notes'],
    ['please create new space "Reading list"', 'Reading list'],
    ['Create Space  Cooking', 'Cooking'],
    ['create new space', null],
    ['/new', null],
    ['a new space', null],
  ])('extractNewSpaceName(%j) is %j', (text, name) => {
    expect(extractNewSpaceName(text)).toBe(name);
  });

  it.each([
    ['search for a cat', 'a cat'],
    ['Research papers', 'papers'],
    ['Research this topic', 'this topic'],
    ['search ml', 'ml'],
    ['/search "Deep Work"', 'Deep Work'],
    ['search space AI', 'AI'],
    ['search', null],
  ])('extractSearchTerm(%j) is %j', (text, term) => {
    expect(extractSearchTerm(text)).toBe(term);
  });

  it.each([
    ['rename to Deep Work', 'Deep Work'],
    ["I'd like to change to 'Focus'", 'Focus'],
    ['/rename Notes', 'Notes'],
    ['actually call it "Garden"', 'Garden'],
    ['different name: Foo', 'Foo'],
    ['new name - Bar', 'Bar'],
    ['Rename Reading', 'Reading'],
    ['call it', null],
    ['new name', null],
    // No pattern holds, a hint does: the filler words go and the rest is the name.
    ['I want to rename', 'I want'],
    ['create new space', 'create  space'],
    ['nothing to see', null],
  ])('extractRenameTarget(%j) is %j', (text, name) => {
    expect(extractRenameTarget(text)).toBe(name);
  });

  it.each([
    ['Here: [EXTRACT_PLAYLIST: https://a.test/1] and [EXTRACT_PLAYLIST:https://b.test/2]', 'https://a.test/1'],
    ['[EXTRACT_PLAYLIST:   https://a.test/list   ]', 'https://a.test/list'],
    ['[extract_playlist: https://a.test/1]', null],
    ['[EXTRACT_PLAYLIST: ]', null],
    ['no marker', null],
  ])('findPlaylistMarker(%j) is %j', (reply, address) => {
    expect(findPlaylistMarker(reply)).toBe(address);
  });
});
