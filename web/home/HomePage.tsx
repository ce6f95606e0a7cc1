import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function HomePage() {
  return <ScreenPlaceholder name="HomePage" />;
}
