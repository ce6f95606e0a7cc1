import type { ComponentType, ReactNode } from 'react';

// The shape of the sign-in SDK as the application uses it. The product build
// wraps the hosted service's React SDK; the local build signs in against the
// stand-in service. Both are held to this interface.

export interface AuthUser {
  email?: string;
  name?: string;
  picture?: string;
}

export interface SignInSuccessDetail {
  user: AuthUser;
  firstSeen?: boolean;
}

export interface SignInErrorDetail {
  errorMessage?: string;
}

export interface SignInFlowProps {
  flowId: string;
  theme: 'dark' | 'light';
  /** The flow has drawn itself and can be used. */
  onReady: () => void;
  onSuccess: (event: CustomEvent<SignInSuccessDetail>) => void;
  onError: (event: CustomEvent<SignInErrorDetail>) => void;
}

export interface AuthProviderProps {
  projectId: string;
  children?: ReactNode;
}

/** The SDK instance: the operations the page calls outside of the hooks. */
export interface AuthInstance {
  getRefreshToken: () => string;
  refresh: (refreshToken: string) => Promise<unknown>;
  me: () => Promise<unknown>;
  logout: () => Promise<unknown>;
}

export interface SessionState {
  isAuthenticated: boolean;
  isSessionLoading: boolean;
}

export interface UserState {
  user: AuthUser | undefined;
  isUserLoading: boolean;
}

export interface AuthSdk {
  AuthProvider: ComponentType<AuthProviderProps>;
  SignInFlow: ComponentType<SignInFlowProps>;
  /** The current session token, or "" when there is none. */
  getSessionToken: () => string;
  useAuthInstance: () => AuthInstance;
  useSession: () => SessionState;
  useUser: () => UserState;
}
