import { badgeClass, checkRow, linkTypeLabel, sameResource, saveableRows, UNCHECKED, withScheme, type EditorRow } from './editorRows';

const row = (url: string, status = UNCHECKED): EditorRow => ({ key: url, url, title: '', status });

describe('duplicates', () => {
  it.each([
    ['https://youtu.be/dQw4w9WgXcQ', 'https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=4', true],
    ['https://youtu.be/dQw4w9WgXcQ', 'https://youtu.be/aaaaaaaaaaa', false],
    ['HTTP://A.COM/x', 'http://a.com/x', true],
    ['https://x.com/a/status/1790000000000000001', 'https://twitter.com/b/status/1790000000000000001', true],
    ['https://x.com/a/status/1790000000000000001', 'https://x.com/a/status/1790000000000000002', false],
    ['https://a.com/x', 'https://a.com/y', false],
  ])('%s and %s: %s', (a, b, expected) => {
    expect(sameResource(a, b)).toBe(expected);
  });

  it('marks the row checked second and clears the mark once the other row is checked clean', () => {
    const rows = [row('https://a.com/x'), row(' HTTPS://A.COM/X ')];
    const first = checkRow(rows, 0, null);
    const second = checkRow(rows, 1, first.marker);
    expect(second).toMatchObject({ marker: { position: 1, url: 'HTTPS://A.COM/X' }, probe: false, status: UNCHECKED });
    const fixed = [row('https://a.com/x'), row('https://b.com/x')];
    expect(checkRow(fixed, 1, { position: 1, url: 'https://b.com/x' }).marker).toBeNull();
  });

  it('refuses blank and malformed rows without a probe, and takes a link without a scheme', () => {
    expect(checkRow([row('  ')], 0, null).probe).toBe(false);
    expect(checkRow([row('http://exa mple.com')], 0, null).probe).toBe(false);
    expect(checkRow([row('example.com/x')], 0, null)).toMatchObject({ probe: true, status: { isValid: true, isChecking: true } });
    expect(withScheme(' example.com/x ')).toBe('https://example.com/x');
    expect(withScheme('HTTP://A.COM/x')).toBe('HTTP://A.COM/x');
  });
});

describe('saveable rows', () => {
  const reachable = { isValid: true, isChecking: false, isAccessible: true };
  const unreachable = { isValid: true, isChecking: false, isAccessible: false };
  const space = { id: 's', title: 'S', resources: [{ id: 'r', link: 'http://127.0.0.1:9/old' }] };

  it('keeps an unchanged link of the space whatever its probe said, and only reachable new links', () => {
    const rows = [row('http://127.0.0.1:9/old', unreachable), row('http://new.test/a', reachable), row('http://new.test/b', unreachable)];
    expect(saveableRows(rows, space).map((r) => r.url)).toEqual(['http://127.0.0.1:9/old', 'http://new.test/a']);
  });

  it('leaves out rows still being checked', () => {
    expect(saveableRows([row('http://127.0.0.1:9/old', { ...reachable, isChecking: true })], space)).toEqual([]);
  });
});

describe('kind badges', () => {
  it.each([
    ['https://youtu.be/dQw4w9WgXcQ', 'YouTube', 'type-badge-inline youtube'],
    ['https://docs.google.com/document/d/1/edit', 'Google Doc', 'type-badge-inline google-doc'],
    ['https://drive.google.com/file/d/1', 'Google Drive', 'type-badge-inline google-drive'],
    ['https://a.org/paper.PDF', 'PDF', 'type-badge-inline pdf'],
    ['https://github.com/a/b', 'GitHub', 'type-badge-inline github'],
    ['https://a.org/', 'Webpage', 'type-badge-inline webpage'],
  ])('%s reads %s', (link, label, classes) => {
    expect(linkTypeLabel(link)).toBe(label);
    expect(badgeClass(label)).toBe(classes);
  });

  it('has none for a blank address', () => {
    expect(linkTypeLabel('   ')).toBe('');
  });
});
