import { useParams } from 'react-router';
import { ScreenPlaceholder } from '../foundation/routes';

export function SettingsSection() {
  const { section = '' } = useParams();
  const title = section.charAt(0).toUpperCase() + section.slice(1).replace(/-/g, ' ');
  return <ScreenPlaceholder screen={`SettingsSection ${section}`} title={title} />;
}
