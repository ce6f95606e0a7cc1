// What web/app and the other feature folders take from web/account. Screens
// load on first use, each as its route is shown.
import { lazyScreen } from '../foundation/routes';

export const OrgMembersPage = lazyScreen(() => import('./org/OrgMembersPage').then((m) => m.OrgMembersPage));
export const AgentsPage = lazyScreen(() => import('./agents/AgentsPage').then((m) => m.AgentsPage));
export const SettingsLayout = lazyScreen(() => import('./settings/SettingsLayout').then((m) => m.SettingsLayout));
export const SettingsSection = lazyScreen(() => import('./settings/SettingsSection').then((m) => m.SettingsSection));
export const HelpCenterPage = lazyScreen(() => import('./help/HelpCenterPage').then((m) => m.HelpCenterPage));
export const UpgradePage = lazyScreen(() => import('./pricing/UpgradePage').then((m) => m.UpgradePage));
export const OnboardingChatbot = lazyScreen(() => import('./onboarding/OnboardingChatbot').then((m) => m.OnboardingChatbot));

// The header's two dialogs, loaded the first time the header opens them.
export const DiscountDialog = lazyScreen(() => import('./header/DiscountDialog').then((m) => m.DiscountDialog));
export const ProductDemoDialog = lazyScreen(() => import('./header/ProductDemoDialog').then((m) => m.ProductDemoDialog));

// Billing: the calls, the slice and its selectors, and the one step that
// sends the window to the payment provider.
export {
  billingApi,
  cancelSubscription,
  createCheckoutSession,
  getPaymentHistory,
  getPlans,
  getSubscriptionStatus,
  openBillingPortal,
  updateSubscription,
} from './billing/billingApi';
export {
  billingReducer,
  selectAvailablePlans,
  selectBillingError,
  selectBillingLoading,
  selectCheckoutSession,
  selectPaymentHistory,
  selectPlansLoading,
  selectSubscription,
  type BillingState,
} from './billing/billingSlice';
export type { BillingCycle, CheckoutSession, Plan, PlanPrice, Subscription } from './billing/billingTypes';
export { isProviderAddress, leaveForProvider } from './billing/providerAddress';
export { useCheckoutRedirect } from './billing/useCheckoutRedirect';

// The seats dialog the pricing page, the billing settings and the onboarding chat open.
export const UserSeatsDialog = lazyScreen(() => import('./seats/UserSeatsDialog').then((m) => m.UserSeatsDialog));
export type { UserSeatsDialogProps } from './seats/UserSeatsDialog';

// The organisation: its calls (the onboarding chat creates one and checks
// memberships with them), the slice and its selectors, the manager rule.
export {
  addOrgMember,
  createOrganization,
  getOrganization,
  getOrgMemberByOrgId,
  getOrgMembers,
  organizationApi,
  removeOrgMember,
  updateOrgMember,
} from './org/organizationApi';
export {
  organizationReducer,
  selectOrganization,
  selectOrganizationError,
  selectOrganizationLoading,
  type OrganizationState,
} from './org/organizationSlice';
export { isOrgManager } from './org/isOrgManager';
export { MemberStatus, OrgRole, type Organization, type OrgMember } from './org/orgTypes';

// The help sections (the header's help menu lists them) and the getting-started guide the onboarding chat shows.
export { gettingStartedGuideUrl, helpSections, type HelpSection } from './help/helpSections';
