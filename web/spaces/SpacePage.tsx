import { ScreenPlaceholder } from '../foundation/routes';

export function SpacePage({ isPublic = false }: { isPublic?: boolean }) {
  return isPublic ? (
    <ScreenPlaceholder screen="SpacePage (public)" title="Shared space" />
  ) : (
    <ScreenPlaceholder screen="SpacePage" title="Space" />
  );
}
