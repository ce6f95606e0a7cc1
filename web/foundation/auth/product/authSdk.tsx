import {
  AuthProvider as DescopeAuthProvider,
  Descope,
  getRefreshToken,
  getSessionToken,
  useDescope,
  useSession as useDescopeSession,
  useUser as useDescopeUser,
} from '@descope/react-sdk';
import { useMemo } from 'react';
import type { AuthInstance, AuthProviderProps, AuthSdk, SignInFlowProps } from '../types';
import { flowLogger } from './flowLogger';

function AuthProvider({ projectId, children }: AuthProviderProps) {
  return <DescopeAuthProvider projectId={projectId}>{children}</DescopeAuthProvider>;
}

function SignInFlow({ flowId, theme, onReady, onSuccess, onError }: SignInFlowProps) {
  const logger = useMemo(() => flowLogger((errorMessage) => onError(new CustomEvent('error', { detail: { errorMessage } }))), [onError]);
  return (
    <Descope
      flowId={flowId}
      theme={theme}
      logger={logger}
      onReady={() => onReady()}
      onSuccess={(event) =>
        onSuccess(
          new CustomEvent('success', { detail: { user: event.detail.user ?? {}, firstSeen: event.detail.firstSeen } }),
        )
      }
      onError={(event) => onError(new CustomEvent('error', { detail: event.detail }))}
    />
  );
}

function useAuthInstance(): AuthInstance {
  const sdk = useDescope();
  return useMemo(
    () => ({
      getRefreshToken: () => getRefreshToken(),
      refresh: (refreshToken: string) => sdk.refresh(refreshToken),
      me: () => sdk.me(),
      logout: () => sdk.logout(),
    }),
    [sdk],
  );
}

function useSession() {
  const { isAuthenticated, isSessionLoading } = useDescopeSession();
  return { isAuthenticated, isSessionLoading };
}

function useUser() {
  const { user, isUserLoading } = useDescopeUser();
  return { user: user ?? undefined, isUserLoading };
}

export const authSdk: AuthSdk = {
  AuthProvider,
  SignInFlow,
  getSessionToken: () => (typeof window === 'undefined' ? '' : getSessionToken() ?? ''),
  useAuthInstance,
  useSession,
  useUser,
};
