// Every front-end build setting, read from Vite's environment (web/.env for the
// product, web/.env.standin for the local stand-in). Screens import `settings`
// and never write one of these values themselves.

export type BuildMode = 'product' | 'standin';

export const buildMode: BuildMode = import.meta.env.MODE === 'production' ? 'product' : 'standin';

function text(value: string | undefined, fallback: string): string {
  const trimmed = value?.trim();
  return trimmed ? trimmed : fallback;
}

function list(value: string | undefined, fallback: readonly string[]): readonly string[] {
  const items = (value ?? '').split(/[\s,]+/).filter(Boolean);
  return items.length > 0 ? items : fallback;
}

/** A whole origin (scheme, host, optional port) without a trailing slash. */
function origin(value: string | undefined, fallback: string): string {
  return text(value, fallback).replace(/\/+$/, '');
}

const env = import.meta.env;

export interface ResourceHosts {
  /** Matched as a substring, so "www." and the mobile prefix count too. */
  youtube: string;
  youtubeShort: string;
  youtubePrivacy: string;
  youtubeThumbnails: string;
  twitterOld: string;
  twitterNew: string;
  linkedin: string;
  googleDocs: string;
  googleDrive: string;
  notion: string;
  quillFern: string;
  chatgpt: string;
  github: string;
  githubRaw: string;
  arxiv: string;
  /** The document viewer's address, which shows a file given by address. */
  documentViewer: string;
}

export interface Settings {
  /** The service's API origin; the service paths live under "/api/v1". */
  apiOrigin: string;
  analyticsKey: string;
  analyticsHost: string;
  signInProjectId: string;
  supportWidgetId: string;
  supportWidgetLoaderUrl: string;
  /** The help guides' addresses (each carrying its access token), in the help centre's order. */
  helpGuideUrls: readonly string[];
  productWebUrl: string;
  supportEmailAddress: string;
  proDiscountCode: string;
  proPromotionTag: string;
  /** Local date-times without a zone, so `new Date()` reads them as local time. */
  promoWindowEndsAt: string;
  chatOfferEndsAt: string;
  productDemoVideoUrl: string;
  paymentScriptUrl: string;
  webFontUrl: string;
  /** Where video thumbnails are fetched: "/vi/<video id>/<file>.jpg" below it. */
  videoThumbnailBaseUrl: string;
  /** The video site's player host (also its watch pages) and its privacy-enhanced host, whole origins. */
  videoPlayerHost: string;
  videoPrivacyPlayerHost: string;
  /** The site's player script; loaded only from an https address. */
  videoPlayerScriptUrl: string;
  /** The notes service's embed address (an origin, or a base path on the stand-in): a notes page shows as "<it>/<last path segment>?v=embed". */
  notesEmbedOrigin: string;
  hosts: ResourceHosts;
  /** Repository hosts whose PDF links open in the document viewer. */
  viewerHosts: readonly string[];
  /** Domains of sites so widely used that a link to them counts as reachable without probing it. */
  popularLinkDomains: readonly string[];
  /** The space editor's shorter list of such sites (matched as a substring). */
  popularSiteDomains: readonly string[];
}

export const settings: Settings = Object.freeze({
  apiOrigin: origin(env.VITE_API_ORIGIN, 'https://api.brambleworth.app'),
  analyticsKey: text(env.VITE_ANALYTICS_KEY, 'phc_bRmbLwRtHpRdCtKy7q2xVn4m8sJd0aTfUe3Lc9Gh'),
  analyticsHost: origin(env.VITE_ANALYTICS_HOST, 'https://eu.i.posthog.com'),
  signInProjectId: text(env.VITE_SIGN_IN_PROJECT_ID, 'P2bRmw7Xq4Lc9Td3Hf6Jk1Np8Sv5'),
  supportWidgetId: text(env.VITE_SUPPORT_WIDGET_ID, 'brm4wt-ch4t7'),
  supportWidgetLoaderUrl: text(env.VITE_SUPPORT_WIDGET_LOADER_URL, 'https://widget.chatcove.io/loader.js'),
  helpGuideUrls: list(env.VITE_HELP_GUIDE_URLS, [
    'https://guides.stepflow.io/public/sessions/1f3c6a2e-8d41-4b7a-9c55-2e6f0a9d7b13?token=3e7a1c9f0b2d4e6a8c1f3b5d7e9a0c2f4b6d8e1a',
    'https://guides.stepflow.io/public/sessions/6b2d9e14-37a0-4c8f-b1e2-9a4c7d3f5e60?token=9c2e4a6b8d0f1e3c5a7b9d1f3e5c7a9b0d2f4e6c',
    'https://guides.stepflow.io/public/sessions/a47e0c3b-5d19-4e26-8f7a-1c3b5d7e9f02?token=b1d3f5a7c9e0b2d4f6a8c1e3b5d7f9a0c2e4b6d8',
    'https://guides.stepflow.io/public/sessions/c8f1b6d2-0e4a-4937-a5c1-7e9b3d5f1a24?token=0a2c4e6b8d1f3a5c7e9b0d2f4a6c8e1b3d5f7a9c',
    'https://guides.stepflow.io/public/sessions/e3a5c7d9-1b2f-4d68-9e0a-4c6e8a0b2d46?token=d4f6b8a0c2e5d7f9b1a3c6e8d0f2b4a7c9e1d3f5',
    'https://guides.stepflow.io/public/sessions/0d6f8b1a-9c3e-45f7-8b2d-6f0a2c4e6a68?token=5e7c9a1b3d6f8e0a2c4b7d9f1e3a5c8b0d2f4e7a',
    'https://guides.stepflow.io/public/sessions/2b4d6f8a-7e1c-4a39-b6d0-8a2c4e6f8b8a?token=f8a0c3e5b7d9f2a4c6e8b1d3f5a7c0e2b4d6f9a1',
    'https://guides.stepflow.io/public/sessions/4e6a8c0b-3f5d-4b1a-9c7e-0b4d6f8a0cac?token=7b9d1f4a6c8e0b3d5f7a9c2e4b6d8f1a3c5e7b0d',
  ]),
  productWebUrl: origin(env.VITE_PRODUCT_WEB_URL, 'https://brambleworth.app'),
  supportEmailAddress: text(env.VITE_SUPPORT_EMAIL, 'support@brambleworth.app'),
  proDiscountCode: text(env.VITE_PRO_DISCOUNT_CODE, 'BRAMBLEPRO40'),
  proPromotionTag: text(env.VITE_PRO_PROMOTION_TAG, 'pro-yearly-launch'),
  promoWindowEndsAt: text(env.VITE_PROMO_WINDOW_ENDS_AT, '2025-12-31T23:59:59'),
  chatOfferEndsAt: text(env.VITE_CHAT_OFFER_ENDS_AT, '2026-12-31T23:59:59'),
  productDemoVideoUrl: text(env.VITE_PRODUCT_DEMO_VIDEO_URL, 'https://player.reelhaven.com/embed/bw-product-tour-2026'),
  paymentScriptUrl: text(env.VITE_PAYMENT_SCRIPT_URL, 'https://js.stripe.com/v3'),
  webFontUrl: text(
    env.VITE_WEB_FONT_URL,
    'https://fonts.googleapis.com/css2?family=Inter:wght@400;600;700;800&display=swap',
  ),
  videoThumbnailBaseUrl: origin(env.VITE_VIDEO_THUMBNAIL_BASE_URL, 'https://img.youtube.com'),
  videoPlayerHost: origin(env.VITE_VIDEO_PLAYER_HOST, 'https://www.youtube.com'),
  videoPrivacyPlayerHost: origin(env.VITE_VIDEO_PRIVACY_PLAYER_HOST, 'https://www.youtube-nocookie.com'),
  videoPlayerScriptUrl: text(env.VITE_VIDEO_PLAYER_SCRIPT_URL, 'https://www.youtube.com/iframe_api'),
  notesEmbedOrigin: origin(env.VITE_NOTES_EMBED_ORIGIN, 'https://www.notion.so'),
  hosts: Object.freeze({
    youtube: text(env.VITE_HOST_YOUTUBE, 'youtube.com'),
    youtubeShort: text(env.VITE_HOST_YOUTUBE_SHORT, 'youtu.be'),
    youtubePrivacy: text(env.VITE_HOST_YOUTUBE_PRIVACY, 'youtube-nocookie.com'),
    youtubeThumbnails: text(env.VITE_HOST_YOUTUBE_THUMBNAILS, 'img.youtube.com'),
    twitterOld: text(env.VITE_HOST_TWITTER_OLD, 'twitter.com'),
    twitterNew: text(env.VITE_HOST_TWITTER_NEW, 'x.com'),
    linkedin: text(env.VITE_HOST_LINKEDIN, 'linkedin.com'),
    googleDocs: text(env.VITE_HOST_GOOGLE_DOCS, 'docs.google.com'),
    googleDrive: text(env.VITE_HOST_GOOGLE_DRIVE, 'drive.google.com'),
    notion: text(env.VITE_HOST_NOTION, 'notion.so'),
    quillFern: text(env.VITE_HOST_QUILL_FERN, 'app.quillfern.com'),
    chatgpt: text(env.VITE_HOST_CHATGPT, 'chatgpt.com'),
    github: text(env.VITE_HOST_GITHUB, 'github.com'),
    githubRaw: text(env.VITE_HOST_GITHUB_RAW, 'raw.githubusercontent.com'),
    arxiv: text(env.VITE_HOST_ARXIV, 'arxiv.org'),
    documentViewer: text(env.VITE_DOCUMENT_VIEWER_URL, 'https://docs.google.com/viewer'),
  }),
  viewerHosts: list(env.VITE_VIEWER_HOSTS, ['eprints.lindenmoor.ac.uk']),
  popularLinkDomains: list(env.VITE_POPULAR_LINK_DOMAINS, [
    'google.com',
    'youtube.com',
    'facebook.com',
    'twitter.com',
    'linkedin.com',
    'github.com',
    'medium.com',
    'dev.to',
    'reddit.com',
  ]),
  popularSiteDomains: list(env.VITE_POPULAR_SITE_DOMAINS, ['google.com', 'youtube.com', 'facebook.com', 'twitter.com']),
});
