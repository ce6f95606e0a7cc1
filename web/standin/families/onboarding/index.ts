import type { StandinFamily } from '../../family';
import { ONBOARDING_ACCOUNTS, seedOnboarding } from './seed';

/** The onboarding chat's sample people and their organisation; the calls are the organisation family's. */
export const onboardingFamily: StandinFamily = {
  name: 'onboarding',
  seed: seedOnboarding,
  routes: [],
  accounts: ONBOARDING_ACCOUNTS,
};
