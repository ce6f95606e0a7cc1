import { ScreenPlaceholder } from '../foundation/routes';

export function SpacesGallery() {
  return <ScreenPlaceholder screen="SpacesGallery" title="Spaces" />;
}
