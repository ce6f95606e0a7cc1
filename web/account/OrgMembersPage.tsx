import { ScreenPlaceholder } from '../foundation/routes';

export function OrgMembersPage() {
  return <ScreenPlaceholder screen="OrgMembersPage" title="Members" />;
}
