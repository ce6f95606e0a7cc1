import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function CreateSpacePage() {
  return <ScreenPlaceholder name="CreateSpacePage" />;
}
