import { DiscountDialog, getSubscriptionStatus, helpSections, ProductDemoDialog } from '../account';
import type { HeaderSlots } from '../foundation/layout';
import { AddLinksModal } from '../spaces';

// The header's slots, each filled by the folder that builds it, exported from
// that folder's index.ts and named here:
//   AddLinksModal                          web/spaces
//   DiscountDialog, ProductDemoDialog,
//   helpSections, getSubscriptionStatus    web/account
// A slot not named here keeps its empty default.
export const headerSlots: Partial<HeaderSlots> = { AddLinksModal, DiscountDialog, ProductDemoDialog, helpSections, getSubscriptionStatus };
