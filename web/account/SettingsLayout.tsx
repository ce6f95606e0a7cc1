import { Outlet } from 'react-router';
import { ScreenPlaceholder } from '../foundation/routes';

export function SettingsLayout({ workspaceName }: { workspaceName: string }) {
  return (
    <ScreenPlaceholder screen={`SettingsLayout ${workspaceName}`} title={`${workspaceName} settings`}>
      <Outlet />
    </ScreenPlaceholder>
  );
}
