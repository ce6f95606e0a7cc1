import { ScreenPlaceholder } from '../foundation/routes';

export function HelpCenterPage() {
  return <ScreenPlaceholder screen="HelpCenterPage" title="Help Center" />;
}
