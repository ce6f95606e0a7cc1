import { buildMode, settings } from './settings';

describe('settings', () => {
  it('reads the stand-in environment under test', () => {
    expect(buildMode).toBe('standin');
    expect(settings.apiOrigin).toBe('http://127.0.0.1:8787');
  });

  it('keeps product defaults where the stand-in overrides nothing', () => {
    expect(settings.hosts.youtube).toBe('youtube.com');
    expect(settings.supportWidgetId).toMatch(/^[a-z0-9]{6}-[a-z0-9]{5}$/);
    expect(settings.signInProjectId).toMatch(/^[A-Za-z0-9]{28}$/);
    expect(settings.helpGuideUrls).toHaveLength(8);
    for (const url of settings.helpGuideUrls) {
      expect(url).toMatch(/^https:\/\/[^/]+\/public\/sessions\/[0-9a-f-]{36}\?token=[0-9a-f]{40}$/);
    }
  });

  it('reads the offer end dates as local times', () => {
    const end = new Date(settings.promoWindowEndsAt);
    expect([end.getFullYear(), end.getMonth(), end.getDate(), end.getHours(), end.getMinutes()]).toEqual([2025, 11, 31, 23, 59]);
  });
});
