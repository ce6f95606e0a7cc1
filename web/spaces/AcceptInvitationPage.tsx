import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function AcceptInvitationPage() {
  return <ScreenPlaceholder name="AcceptInvitationPage" />;
}
