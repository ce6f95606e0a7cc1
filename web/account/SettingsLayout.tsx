import { Outlet } from 'react-router';
import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function SettingsLayout({ workspaceName }: { workspaceName: string }) {
  return (
    <ScreenPlaceholder name={`SettingsLayout ${workspaceName}`}>
      <Outlet />
    </ScreenPlaceholder>
  );
}
