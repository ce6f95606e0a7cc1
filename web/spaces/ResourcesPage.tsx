import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function ResourcesPage() {
  return <ScreenPlaceholder name="ResourcesPage" />;
}
