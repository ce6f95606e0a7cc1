import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function SpacesGallery() {
  return <ScreenPlaceholder name="SpacesGallery" />;
}
