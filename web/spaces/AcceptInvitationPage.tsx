import { ScreenPlaceholder } from '../foundation/routes';

export function AcceptInvitationPage() {
  return <ScreenPlaceholder screen="AcceptInvitationPage" title="Invitation" />;
}
