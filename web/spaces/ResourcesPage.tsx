import { ScreenPlaceholder } from '../foundation/routes';

export function ResourcesPage() {
  return <ScreenPlaceholder screen="ResourcesPage" title="Resources" />;
}
