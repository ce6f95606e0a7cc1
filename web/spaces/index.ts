// What web/app and the other feature folders take from web/spaces. Screens
// load on first use, each as its route is shown.
import { lazyScreen } from '../foundation/routes';

export const SpacesGallery = lazyScreen(() => import('./SpacesGallery').then((m) => m.SpacesGallery));
export const CreateSpacePage = lazyScreen(() => import('./organizer/CreateSpacePage').then((m) => m.CreateSpacePage));
export const AddLinksModal = lazyScreen(() => import('./organizer/AddLinksModal').then((m) => m.AddLinksModal));
export const SpacePage = lazyScreen(() => import('./SpacePage').then((m) => m.SpacePage));
export const ResourcesPage = lazyScreen(() => import('./ResourcesPage').then((m) => m.ResourcesPage));
export const AcceptInvitationPage = lazyScreen(() => import('./AcceptInvitationPage').then((m) => m.AcceptInvitationPage));

// The compact space card and its actions, for other lists of spaces (the
// Focus page's goal banner). The card, with its menus, dialogs and motion,
// loads on first use like the screens, so the start page does not carry it.
export const CompactSpaceCard = lazyScreen(() => import('./list/CompactSpaceCard').then((m) => m.CompactSpaceCard));
export type { CompactSpaceCardProps } from './list/CompactSpaceCard';
export { useSpaceActions, type SpaceActions, type SpaceActionsOptions } from './list/useSpaceActions';
export { fetchRankingPool, RANKING_POOL_LIMIT } from './list/rankingPoolApi';
export { spaceResourcePath, type SpaceAddressBase } from './space/spaceAddress';
