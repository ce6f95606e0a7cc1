import { buildMode, settings, type Settings } from './settings';

describe('settings', () => {
  it('reads the stand-in environment under test', () => {
    expect(buildMode).toBe('standin');
    expect(settings.apiOrigin).toBe('http://127.0.0.1:8787');
  });

  it('keeps product defaults where the stand-in overrides nothing', () => {
    expect(settings.hosts.youtube).toBe('youtube.com');
    expect(settings.supportWidgetId).toMatch(/^[a-z0-9]{6}-[a-z0-9]{5}$/);
    expect(settings.signInProjectId).toMatch(/^[A-Za-z0-9]{28}$/);
  });

  it("points the help guides at the stand-in's guide pages, in the guide service's form", () => {
    expect(settings.helpGuideUrls).toHaveLength(8);
    for (const url of settings.helpGuideUrls) {
      expect(url).toMatch(/^http:\/\/127\.0\.0\.1:8787\/__standin\/guides\/public\/sessions\/[0-9a-f-]{36}\?token=[0-9a-f]{40}$/);
    }
  });

  it('reads the offer end dates as local times', () => {
    const end = new Date(settings.promoWindowEndsAt);
    expect([end.getFullYear(), end.getMonth(), end.getDate(), end.getHours(), end.getMinutes()]).toEqual([2025, 11, 31, 23, 59]);
  });
});

describe('environment keys', () => {
  afterEach(() => {
    vi.unstubAllEnvs();
    vi.resetModules();
  });

  async function settingsWith(key: string, value: string): Promise<Settings> {
    vi.stubEnv(key, value);
    vi.resetModules();
    return (await import('./settings')).settings;
  }

  it.each<[string, string, (s: Settings) => unknown, unknown]>([
    ['VITE_API_ORIGIN', 'http://127.0.0.1:9999/', (s) => s.apiOrigin, 'http://127.0.0.1:9999'],
    ['VITE_ANALYTICS_KEY', 'k', (s) => s.analyticsKey, 'k'],
    ['VITE_ANALYTICS_HOST', 'https://a.test', (s) => s.analyticsHost, 'https://a.test'],
    ['VITE_SIGN_IN_PROJECT_ID', 'p', (s) => s.signInProjectId, 'p'],
    ['VITE_SUPPORT_WIDGET_ID', 'w', (s) => s.supportWidgetId, 'w'],
    ['VITE_SUPPORT_WIDGET_LOADER_URL', 'https://w.test/l.js', (s) => s.supportWidgetLoaderUrl, 'https://w.test/l.js'],
    ['VITE_HELP_GUIDE_URLS', 'https://g.test/1, https://g.test/2', (s) => s.helpGuideUrls, ['https://g.test/1', 'https://g.test/2']],
    ['VITE_PRODUCT_WEB_URL', 'https://p.test', (s) => s.productWebUrl, 'https://p.test'],
    ['VITE_SUPPORT_EMAIL', 'help@p.test', (s) => s.supportEmailAddress, 'help@p.test'],
    ['VITE_PRO_DISCOUNT_CODE', 'CODE', (s) => s.proDiscountCode, 'CODE'],
    ['VITE_PRO_PROMOTION_TAG', 'tag', (s) => s.proPromotionTag, 'tag'],
    ['VITE_PROMO_WINDOW_ENDS_AT', '2030-01-01T00:00:00', (s) => s.promoWindowEndsAt, '2030-01-01T00:00:00'],
    ['VITE_CHAT_OFFER_ENDS_AT', '2031-01-01T00:00:00', (s) => s.chatOfferEndsAt, '2031-01-01T00:00:00'],
    ['VITE_PRODUCT_DEMO_VIDEO_URL', 'https://v.test/1', (s) => s.productDemoVideoUrl, 'https://v.test/1'],
    ['VITE_PAYMENT_SCRIPT_URL', 'https://pay.test/v3', (s) => s.paymentScriptUrl, 'https://pay.test/v3'],
    ['VITE_WEB_FONT_URL', 'https://f.test/css', (s) => s.webFontUrl, 'https://f.test/css'],
    ['VITE_HOST_YOUTUBE', 'video.test', (s) => s.hosts.youtube, 'video.test'],
    ['VITE_HOST_QUILL_FERN', 'qf.test', (s) => s.hosts.quillFern, 'qf.test'],
    ['VITE_DOCUMENT_VIEWER_URL', 'https://view.test', (s) => s.hosts.documentViewer, 'https://view.test'],
    ['VITE_VIEWER_HOSTS', 'a.edu b.edu', (s) => s.viewerHosts, ['a.edu', 'b.edu']],
    ['VITE_POPULAR_LINK_DOMAINS', 'a.test,b.test', (s) => s.popularLinkDomains, ['a.test', 'b.test']],
  ])('%s sets its setting', async (key, value, read, expected) => {
    expect(read(await settingsWith(key, value))).toEqual(expected);
  });

  it('falls back to the default for a blank value', async () => {
    expect((await settingsWith('VITE_SUPPORT_EMAIL', '  ')).supportEmailAddress).toBe('support@brambleworth.app');
  });
});
