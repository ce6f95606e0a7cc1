import { useParams } from 'react-router';
import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function SettingsSection() {
  const { section } = useParams();
  return <ScreenPlaceholder name={`SettingsSection ${section ?? ''}`} />;
}
