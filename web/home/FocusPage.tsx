import { ScreenPlaceholder } from '../foundation/routes';

export function FocusPage() {
  return <ScreenPlaceholder screen="FocusPage" title="Focus" />;
}
