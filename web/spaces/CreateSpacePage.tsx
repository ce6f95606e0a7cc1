import { ScreenPlaceholder } from '../foundation/routes';

export function CreateSpacePage() {
  return <ScreenPlaceholder screen="CreateSpacePage" title="Create a space" />;
}
