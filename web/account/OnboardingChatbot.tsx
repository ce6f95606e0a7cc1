import { ScreenPlaceholder } from '../foundation/routes';

export function OnboardingChatbot() {
  return <ScreenPlaceholder screen="OnboardingChatbot" title="Welcome to Brambleworth" />;
}
