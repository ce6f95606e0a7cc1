import type { ReactNode } from 'react';
import { Navigate, type RouteObject } from 'react-router';
import {
  AgentsPage,
  HelpCenterPage,
  OnboardingChatbot,
  OrgMembersPage,
  SettingsLayout,
  SettingsSection,
  UpgradePage,
} from '../account';
import { LoginPage, ProtectedRoute } from '../foundation/auth';
import { MainLayout, PublicSpaceLayout } from '../foundation/layout';
import { PublicRoute } from '../foundation/routes';
import { FocusPage, HomePage } from '../home';
import { AcceptInvitationPage, CreateSpacePage, ResourcesPage, SpacePage, SpacesGallery } from '../spaces';

// Keyed by path, so moving between guarded routes mounts the guard (and its
// restoration) and the layout anew rather than reusing the previous route's.
function guardedMain(path: string, screen: ReactNode, children?: RouteObject[]): RouteObject {
  return {
    path,
    element: (
      <ProtectedRoute key={path}>
        <MainLayout>{screen}</MainLayout>
      </ProtectedRoute>
    ),
    children,
  };
}

/** The route table: each path with its guard, its layout and the feature folder's screen. */
export const appRoutes: RouteObject[] = [
  {
    path: '/login',
    element: (
      <PublicRoute>
        <LoginPage />
      </PublicRoute>
    ),
  },
  guardedMain('/', <HomePage />),
  guardedMain('/focus', <FocusPage />),
  guardedMain('/spaces', <SpacesGallery />),
  guardedMain('/org-members', <OrgMembersPage />),
  guardedMain('/create-space', <CreateSpacePage />),
  guardedMain('/open-space/:spaceId/:resourceId?', <SpacePage isPublic={false} />),
  {
    path: '/public/spaces/:spaceId/:resourceId?',
    element: (
      <PublicRoute>
        <PublicSpaceLayout>
          <SpacePage isPublic />
        </PublicSpaceLayout>
      </PublicRoute>
    ),
  },
  guardedMain('/resources', <ResourcesPage />),
  guardedMain('/agents', <AgentsPage />),
  guardedMain('/settings', <SettingsLayout />, [
    { index: true, element: <Navigate to="general" replace /> },
    { path: 'org-members', element: <OrgMembersPage /> },
    { path: ':section', element: <SettingsSection /> },
  ]),
  guardedMain('/help', <HelpCenterPage />),
  guardedMain('/upgrade', <UpgradePage />),
  {
    path: '/onboarding',
    element: (
      <ProtectedRoute key="/onboarding">
        <OnboardingChatbot />
      </ProtectedRoute>
    ),
  },
  {
    path: '/spaces/:spaceId/accept-invitation/:identifier',
    element: (
      <PublicRoute>
        <AcceptInvitationPage />
      </PublicRoute>
    ),
  },
  { path: '*', element: <Navigate to="/" replace /> },
];
