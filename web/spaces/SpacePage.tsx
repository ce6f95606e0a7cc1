import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function SpacePage({ isPublic = false }: { isPublic?: boolean }) {
  return <ScreenPlaceholder name={isPublic ? 'SpacePage (public)' : 'SpacePage'} />;
}
