export interface SpaceAddressBase {
  spaceId: string;
  isPublic: boolean;
  /** The share token the page holds; kept on every address so a public viewer stays on public addresses. */
  shareToken: string | null;
}

/**
 * The page address of a resource of the space, or of the space's home without
 * one. The query is built with URLSearchParams, so a token holding "&" or "#"
 * comes back whole when the page reads it again.
 */
export function spaceResourcePath({ spaceId, isPublic, shareToken }: SpaceAddressBase, resourceId?: string | null): string {
  const base = `${isPublic ? '/public/spaces' : '/open-space'}/${encodeURIComponent(spaceId)}`;
  const path = resourceId ? `${base}/${encodeURIComponent(resourceId)}` : base;
  return shareToken ? `${path}?${new URLSearchParams({ token: shareToken })}` : path;
}
