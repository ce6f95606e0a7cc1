import { ScreenPlaceholder } from '../foundation/routes';

export function UpgradePage() {
  return <ScreenPlaceholder screen="UpgradePage" title="Plans" />;
}
