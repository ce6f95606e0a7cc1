import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function HelpCenterPage() {
  return <ScreenPlaceholder name="HelpCenterPage" />;
}
