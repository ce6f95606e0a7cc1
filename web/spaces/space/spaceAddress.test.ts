import { spaceResourcePath } from './spaceAddress';

describe('spaceResourcePath', () => {
  it.each([
    [{ spaceId: 's1', isPublic: false, shareToken: null }, 'r1', '/open-space/s1/r1'],
    [{ spaceId: 's1', isPublic: false, shareToken: null }, undefined, '/open-space/s1'],
    [{ spaceId: 's1', isPublic: true, shareToken: 't' }, 'r1', '/public/spaces/s1/r1?token=t'],
    [{ spaceId: 's1', isPublic: true, shareToken: 't' }, null, '/public/spaces/s1?token=t'],
    [{ spaceId: 'a/b', isPublic: false, shareToken: null }, 'c?d', '/open-space/a%2Fb/c%3Fd'],
  ])('builds %j with %s as %s', (base, resourceId, path) => {
    expect(spaceResourcePath(base, resourceId)).toBe(path);
  });

  it.each(['a&b', 'a#b', 'a=b+c d', '%41'])('gives the token %s back whole when the page reads its query', (token) => {
    const path = spaceResourcePath({ spaceId: 's', isPublic: true, shareToken: token }, 'r');
    expect(new URL(path, 'http://localhost').searchParams.get('token')).toBe(token);
  });
});
