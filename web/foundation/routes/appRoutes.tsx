import { lazy, Suspense, type ReactNode } from 'react';
import { Navigate, type RouteObject } from 'react-router';
import { AgentsPage } from '../../account/AgentsPage';
import { HelpCenterPage } from '../../account/HelpCenterPage';
import { OnboardingChatbot } from '../../account/OnboardingChatbot';
import { OrgMembersPage } from '../../account/OrgMembersPage';
import { SettingsLayout } from '../../account/SettingsLayout';
import { SettingsSection } from '../../account/SettingsSection';
import { UpgradePage } from '../../account/UpgradePage';
import { FocusPage } from '../../home/FocusPage';
import { HomePage } from '../../home/HomePage';
import { CreateSpacePage } from '../../spaces/CreateSpacePage';
import { SpacePage } from '../../spaces/SpacePage';
import { SpacesGallery } from '../../spaces/SpacesGallery';
import { LoginPage } from '../auth/LoginPage';
import { ProtectedRoute } from '../auth/ProtectedRoute';
import { MainLayout } from '../layout/MainLayout';
import { PublicSpaceLayout } from '../layout/PublicSpaceLayout';
import { PublicRoute } from './PublicRoute';

// Loaded on first use; no placeholder while their code arrives.
const ResourcesPage = lazy(() => import('../../spaces/ResourcesPage').then((m) => ({ default: m.ResourcesPage })));
const AcceptInvitationPage = lazy(() =>
  import('../../spaces/AcceptInvitationPage').then((m) => ({ default: m.AcceptInvitationPage })),
);

function onFirstUse(screen: ReactNode) {
  return <Suspense fallback={null}>{screen}</Suspense>;
}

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
  guardedMain('/resources', onFirstUse(<ResourcesPage />)),
  guardedMain('/agents', <AgentsPage />),
  guardedMain('/settings', <SettingsLayout workspaceName="Brambleworth" />, [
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
    element: <PublicRoute>{onFirstUse(<AcceptInvitationPage />)}</PublicRoute>,
  },
  { path: '*', element: <Navigate to="/" replace /> },
];
