import { ScreenPlaceholder } from '../foundation/routes';

export function AgentsPage() {
  return <ScreenPlaceholder screen="AgentsPage" title="Agents" />;
}
