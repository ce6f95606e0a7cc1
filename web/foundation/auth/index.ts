export { LoginPage } from './LoginPage';
export { ProtectedRoute } from './ProtectedRoute';
export { signOutUser, useSignOutUser } from './signOutUser';
export { AuthProvider, getSessionToken, useAuthInstance, useSession, useUser } from './sdk';
export type { AuthInstance, AuthUser } from './sdk';
