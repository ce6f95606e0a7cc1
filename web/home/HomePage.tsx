import { ScreenPlaceholder } from '../foundation/routes';

export function HomePage() {
  return <ScreenPlaceholder screen="HomePage" title="Learning" />;
}
