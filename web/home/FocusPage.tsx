import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function FocusPage() {
  return <ScreenPlaceholder name="FocusPage" />;
}
