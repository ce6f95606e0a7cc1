import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function OrgMembersPage() {
  return <ScreenPlaceholder name="OrgMembersPage" />;
}
