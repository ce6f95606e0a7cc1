import { defaultLinkTitle, defaultPlaylistName, extractLinks, isParsableLink, validateOrganizerLink } from './links';
import type { OrganizerLink } from './types';

const collected = (...urls: string[]) => urls.map((url) => ({ url }) as OrganizerLink);
const reachable = async () => true;

describe('extractLinks', () => {
  it.each<[string, string, string[]]>([
    ['an address given twice once', 'https://a.com/x and https://a.com/x', ['https://a.com/x']],
    ['a line without its scheme with "https://" in front', 'example.com/x', ['https://example.com/x']],
    ['no line of four characters, nor one with a blank', 'a.bc\nsee example.com/x', []],
    ['the runs before the lines', 'example.org/p\nand https://a.com/1', ['https://a.com/1', 'https://example.org/p']],
    ['the trailing dot of a run', 'Read https://a.com/x.', ['https://a.com/x.']],
    ['a line that is a run once, trimmed', '  https://a.com/x  \n', ['https://a.com/x']],
    ['an "http" line as it is', 'http://a.com', ['http://a.com']],
  ])('takes %s', (_, text, expected) => {
    expect(extractLinks(text)).toEqual(expected);
  });
});

describe('validateOrganizerLink', () => {
  it.each<[string, string, string[], string]>([
    ['the video in another form', 'https://www.youtube.com/watch?v=dQw4w9WgXcQ', ['https://youtu.be/dQw4w9WgXcQ'], 'Duplicate youtube content'],
    ['a post under the other X host', 'https://x.com/a/status/123', ['https://twitter.com/b/status/123'], 'Duplicate twitter content'],
    ['a LinkedIn post by its id', 'https://www.linkedin.com/posts/x-activity-77-ab', ['https://www.linkedin.com/feed/update/urn:li:activity:77'], 'Duplicate linkedin content'],
    ['a web address in other letters', 'https://Blog.Example.org/Post', ['  https://blog.example.org/post '], 'Duplicate webpage content'],
  ])('rejects %s as a duplicate', async (_, address, before, message) => {
    const probe = vi.fn(reachable);
    expect(await validateOrganizerLink(address, collected(...before), probe)).toEqual({
      isValid: false,
      isChecking: false,
      isDuplicate: true,
      message,
    });
    expect(probe).not.toHaveBeenCalled();
  });

  it.each([
    ['a video link without a video id', 'https://www.youtube.com/@channel', ['https://www.youtube.com/@channel']],
    ['another video', 'https://youtu.be/aaaaaaaaaaa', ['https://youtu.be/bbbbbbbbbbb']],
  ])('lets %s pass', async (_, address, before) => {
    expect(await validateOrganizerLink(address, collected(...before), reachable)).toMatchObject({ isValid: true, message: 'Link is valid' });
  });

  it('checks the form first, and a blank address has no message', async () => {
    expect(await validateOrganizerLink('ht!tp:::', [], reachable)).toEqual({ isValid: false, isChecking: false, message: 'Invalid URL format' });
    expect(await validateOrganizerLink('  ', [], reachable)).toEqual({ isValid: false, isChecking: false });
  });

  it('reports an address that does not answer as valid but not accessible', async () => {
    expect(await validateOrganizerLink('https://a.test/x', [], async () => false)).toEqual({
      isValid: true,
      isChecking: false,
      isAccessible: false,
      message: 'Link is not accessible',
    });
  });
});

it.each([
  ['example.com/x', true],
  ['http://a.test', true],
  ['ht!tp:::', false],
  ['https://', false],
])('isParsableLink(%j) is %s', (text, expected) => {
  expect(isParsableLink(text)).toBe(expected);
});

it.each([
  ['https://youtu.be/dQw4w9WgXcQ', 'YouTube Video'],
  ['https://twitter.com/a/status/1', 'Twitter Post'],
  ['https://www.linkedin.com/posts/x', 'LinkedIn Post'],
  ['https://a.test/paper.PDF', 'PDF Document'],
  ['https://www.example.org/page', 'Example.org Link'],
  ['blog.example.org/p', 'Blog.example.org Link'],
  ['https://exa mple.org', 'Web Link'],
])('defaultLinkTitle(%j) is %j', (address, title) => {
  expect(defaultLinkTitle(address)).toBe(title);
});

it.each<[string[], string]>([
  [['https://youtu.be/dQw4w9WgXcQ', 'https://www.youtube.com/watch?v=aaaaaaaaaaa'], 'Imported from YouTube'],
  [['https://youtu.be/dQw4w9WgXcQ', 'https://a.test/x'], 'Imported batch'],
  [[], 'Imported batch'],
])('defaultPlaylistName(%j) is %j', (urls, name) => {
  expect(defaultPlaylistName(collected(...urls))).toBe(name);
});
