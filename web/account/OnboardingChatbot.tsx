import { ScreenPlaceholder } from '../foundation/routes/ScreenPlaceholder';

export function OnboardingChatbot() {
  return <ScreenPlaceholder name="OnboardingChatbot" />;
}
