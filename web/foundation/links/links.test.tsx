import { render } from '@testing-library/react';
import { FaGithub, FaGlobe, FaGoogleDrive, FaLinkedin, FaYoutube } from 'react-icons/fa';
import { FaXTwitter } from 'react-icons/fa6';
import { SiNotion } from 'react-icons/si';
import {
  detectResourceType,
  getGitHubViewerUrl,
  getGooglePreviewUrl,
  getInitial,
  getLinkedInEmbedUrl,
  getLinkedInPostId,
  getResourceTypeIcon,
  getTweetId,
  getYouTubePlaylistId,
  hosts,
  isYouTubePlaylistUrl,
  parseLocationMarker,
  parseYouTubeUrl,
} from './index';

describe('detectResourceType', () => {
  it.each([
    ['', 'webpage'],
    [undefined, 'webpage'],
    ['https://www.youtube.com/watch?v=dQw4w9WgXcQ', 'youtube'],
    ['https://m.youtube.com/watch?v=dQw4w9WgXcQ', 'youtube'],
    ['https://youtu.be/dQw4w9WgXcQ', 'youtube'],
    ['https://example.com/share?from=youtube.com', 'youtube'],
    ['https://example.com/youtu.be', 'webpage'],
    ['https://example.com/watch?src=https://youtube.com/x.pdf', 'youtube'],
    ['https://arxiv.org/pdf/2401.01234', 'pdf'],
    ['http://arxiv.org/pdf/2401.01234', 'webpage'],
    ['https://arxiv.org/abs/2401.01234', 'webpage'],
    ['https://example.com/PAPER.PDF', 'pdf'],
    ['https://github.com/acme/docs/blob/main/guide.pdf', 'pdf'],
    ['https://twitter.com/someone/status/123', 'twitter'],
    ['https://x.com/someone/status/123', 'twitter'],
    ['https://www.x.com/someone', 'twitter'],
    ['x.com/someone', 'twitter'],
    ['https://x.com', 'twitter'],
    ['https://mobile.twitter.com/someone/status/123', 'webpage'],
    ['https://netflix.com/browse', 'webpage'],
    ['https://x.community/thread', 'webpage'],
    ['https://www.linkedin.com/posts/someone-activity-7101', 'linkedin'],
    ['https://docs.google.com/document/d/abc/edit', 'google_doc'],
    ['https://docs.google.com/spreadsheets/d/abc/edit', 'webpage'],
    ['https://drive.google.com/file/d/abc/view', 'google_drive'],
    ['https://www.notion.so/team/Page-123', 'notion'],
    ['https://app.quillfern.com/notes/9', 'quill_fern'],
    ['https://chatgpt.com/share/abc-123', 'chatgpt'],
    ['https://chatgpt.com/c/abc-123', 'webpage'],
    ['https://github.com/acme/tool', 'github'],
    ['https://GITHUB.COM/acme/tool', 'webpage'],
    ['https://raw.githubusercontent.com/acme/tool/main/README.md', 'webpage'],
    ['https://example.com/article', 'webpage'],
  ])('%j is %s', (link, kind) => {
    expect(detectResourceType(link)).toBe(kind);
  });
});

describe('parseYouTubeUrl', () => {
  const id = 'dQw4w9WgXcQ';
  const embedUrl = `https://www.youtube.com/embed/${id}`;

  it.each([
    [`https://www.youtube.com/live/${id}?si=share`, 'live'],
    [`https://youtube.com/shorts/${id}`, 'shorts'],
    [`https://www.youtube.com/watch?v=${id}`, 'regular'],
    [`https://www.youtube.com/watch?feature=share&list=PL1&v=${id}&t=30`, 'regular'],
    [`https://www.youtube.com/embed/${id}`, 'regular'],
    [`https://youtu.be/${id}?t=42`, 'regular'],
    [`https://m.youtube.com/watch?v=${id}`, 'regular'],
  ])('%s is a %s video', (link, videoType) => {
    expect(parseYouTubeUrl(link)).toEqual({ embedUrl, videoId: id, videoType });
  });

  it.each([
    'https://www.youtube.com/@channel',
    'https://www.youtube.com/watch?v=short',
    'https://vimeo.com/watch?v=dQw4w9WgXcQ',
  ])('leaves %s as it is', (link) => {
    expect(parseYouTubeUrl(link)).toEqual({ embedUrl: link, videoId: null, videoType: null });
  });
});

describe('playlists', () => {
  it.each([
    ['https://www.youtube.com/playlist?list=PLx_9-aB', 'PLx_9-aB'],
    ['https://example.com/playlist&list=PL123', 'PL123'],
    ['https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLwatch', 'PLwatch'],
    ['https://youtu.be/dQw4w9WgXcQ?list=PLshort', 'PLshort'],
    ['https://example.com/watch?list=PLother', null],
    ['https://www.youtube.com/watch?v=dQw4w9WgXcQ', null],
  ])('%s lists %j', (link, playlistId) => {
    expect(getYouTubePlaylistId(link)).toBe(playlistId);
    expect(isYouTubePlaylistUrl(link)).toBe(playlistId !== null);
  });

  it('treats a missing link as no playlist', () => {
    expect(getYouTubePlaylistId(undefined as unknown as string)).toBeNull();
  });
});

describe('posts', () => {
  it.each([
    ['https://x.com/some_one/status/1789012345678901234?s=20', '1789012345678901234'],
    ['https://twitter.com/someone/status/42', '42'],
    ['https://x.com/someone', null],
    ['https://x.com/some.one/status/42', null],
  ])('tweet id of %s is %j', (link, id) => {
    expect(getTweetId(link)).toBe(id);
  });

  it.each([
    ['https://www.linkedin.com/posts/someone_topic-activity-7101234567890-abcd', '7101234567890'],
    ['https://www.linkedin.com/feed/update/urn:li:activity:7102', '7102'],
    ['https://www.linkedin.com/feed/update/urn:li:ugcPost:7103', '7103'],
    ['https://www.linkedin.com/posts/7104', '7104'],
    ['https://www.linkedin.com/posts/someone_topic-ugcPost-7105-xyz', '7105'],
    ['https://www.linkedin.com/in/someone', null],
  ])('post id of %s is %j', (link, id) => {
    expect(getLinkedInPostId(link)).toBe(id);
  });

  it.each([
    ['https://www.linkedin.com/posts/someone_topic-ugcPost-7105-xyz', 'https://www.linkedin.com/embed/feed/update/urn:li:ugcPost:7105'],
    ['https://www.linkedin.com/feed/update/urn:li:ugcPost:7103', 'https://www.linkedin.com/embed/feed/update/urn:li:ugcPost:7103'],
    ['https://www.linkedin.com/posts/someone_topic-activity-7101-abcd', 'https://www.linkedin.com/embed/feed/update/urn:li:activity:7101'],
    ['https://www.linkedin.com/activity/7106', 'https://www.linkedin.com/embed/feed/update/urn:li:activity:7106'],
    ['https://www.linkedin.com/in/someone', 'https://www.linkedin.com/in/someone'],
  ])('embed of %s', (link, embed) => {
    expect(getLinkedInEmbedUrl(link)).toBe(embed);
  });
});

describe('document previews', () => {
  const fileId = '1AbCdEfGhIjKlMnOpQrStUvWxYz_-9';

  it.each([
    ['https://docs.google.com/document/d/abc123/edit?usp=sharing', 'https://docs.google.com/document/d/abc123/preview'],
    ['https://docs.google.com/document/d/abc123/view#heading', 'https://docs.google.com/document/d/abc123/preview'],
    ['https://docs.google.com/document/d/abc123/copy', 'https://docs.google.com/document/d/abc123/preview'],
    ['https://docs.google.com/document/d/abc123', 'https://docs.google.com/document/d/abc123'],
    [`https://drive.google.com/file/d/${fileId}/view?usp=sharing`, `https://drive.google.com/file/d/${fileId}/preview`],
    [`https://drive.google.com/open?id=${fileId}`, `https://drive.google.com/file/d/${fileId}/preview`],
    ['https://drive.google.com/drive/folders/short', 'https://drive.google.com/drive/folders/short'],
    ['https://example.com/edit', 'https://example.com/edit'],
  ])('%s previews as %s', (link, preview) => {
    expect(getGooglePreviewUrl(link)).toBe(preview);
  });

  it.each([
    ['', ''],
    [
      'https://github.com/acme/docs/blob/main/guide.pdf',
      `${hosts.documentViewer}?url=${encodeURIComponent('https://raw.githubusercontent.com/acme/docs/main/guide.pdf')}&embedded=true`,
    ],
    [
      'https://github.com/acme/docs/raw/main/guide.pdf',
      `${hosts.documentViewer}?url=${encodeURIComponent('https://github.com/acme/docs/raw/main/guide.pdf')}&embedded=true`,
    ],
    ['https://raw.githubusercontent.com/acme/docs/main/guide.pdf', 'https://raw.githubusercontent.com/acme/docs/main/guide.pdf'],
    ['https://example.com/guide.pdf', 'https://example.com/guide.pdf'],
  ])('viewer of %j', (link, viewer) => {
    expect(getGitHubViewerUrl(link)).toBe(viewer);
  });
});

describe('parseLocationMarker', () => {
  it.each([
    ['(P3) the third page', { page: 3 }],
    ['see (P12) and (P4)', { page: 12 }],
    ['(P0) then (L12:C4)', null],
    ['(L12:C4) a line', { line: 12, char: 4 }],
    ['(00:12) a time only', null],
    ['P3 without brackets', null],
    ['(L12) without a column', null],
    ['', null],
  ])('%j gives %j', (reference, marker) => {
    expect(parseLocationMarker(reference)).toEqual(marker);
  });
});

describe('getInitial', () => {
  it.each([
    ['  brambleworth ', 'B'],
    ['élan', 'É'],
    ['🌱 Garden', '🌱'],
    ['', ''],
    ['   ', ''],
    [undefined, ''],
  ])('%j gives %j', (text, initial) => {
    expect(getInitial(text)).toBe(initial);
  });
});

describe('getResourceTypeIcon', () => {
  it.each([
    ['youtube', undefined, FaYoutube],
    ['YouTube', undefined, FaYoutube],
    ['linkedin', undefined, FaLinkedin],
    ['twitter', undefined, FaXTwitter],
    ['google_doc', undefined, FaGoogleDrive],
    ['google_drive', undefined, FaGoogleDrive],
    ['notion', undefined, SiNotion],
    ['github', undefined, FaGithub],
    ['pdf', undefined, FaGlobe],
    ['chatgpt', undefined, FaGlobe],
    ['quill_fern', undefined, FaGlobe],
    ['something-new', undefined, FaGlobe],
    ['webpage', 'https://github.com/acme/tool', FaGithub],
    ['github', 'https://github.com/acme/docs/blob/main/guide.pdf', FaGlobe],
  ])('kind %j with link %j', (kind, link, icon) => {
    expect(getResourceTypeIcon(kind, link).type).toBe(icon);
  });

  it('renders with its class', () => {
    const { container } = render(getResourceTypeIcon('notion'));
    expect(container.querySelector('svg.resource-type-icon')).not.toBeNull();
  });
});
