// What web/app and the other feature folders take from web/account. Screens
// load on first use, each as its route is shown.
import { lazyScreen } from '../foundation/routes';

export const OrgMembersPage = lazyScreen(() => import('./OrgMembersPage').then((m) => m.OrgMembersPage));
export const AgentsPage = lazyScreen(() => import('./AgentsPage').then((m) => m.AgentsPage));
export const SettingsLayout = lazyScreen(() => import('./SettingsLayout').then((m) => m.SettingsLayout));
export const SettingsSection = lazyScreen(() => import('./SettingsSection').then((m) => m.SettingsSection));
export const HelpCenterPage = lazyScreen(() => import('./HelpCenterPage').then((m) => m.HelpCenterPage));
export const UpgradePage = lazyScreen(() => import('./UpgradePage').then((m) => m.UpgradePage));
export const OnboardingChatbot = lazyScreen(() => import('./OnboardingChatbot').then((m) => m.OnboardingChatbot));
