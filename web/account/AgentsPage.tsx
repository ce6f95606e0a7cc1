import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function AgentsPage() {
  return <ScreenPlaceholder name="AgentsPage" />;
}
