import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function UpgradePage() {
  return <ScreenPlaceholder name="UpgradePage" />;
}
