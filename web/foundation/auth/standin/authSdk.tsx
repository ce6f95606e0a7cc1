import { useEffect, useEffectEvent, useState, useSyncExternalStore, type FormEvent } from 'react';
import { settings } from '../../config/settings';
import type { AuthInstance, AuthProviderProps, AuthSdk, SignInFlowProps } from '../types';
import { SignInRejected, StandinSession } from './standinSession';
import '../../../styles/sections/standin-sign-in.css';

const session = new StandinSession(() => settings.apiOrigin);

const instance: AuthInstance = {
  getRefreshToken: session.getRefreshToken,
  refresh: session.refresh,
  me: session.me,
  logout: session.logout,
};

function AuthProvider({ children }: AuthProviderProps) {
  return <>{children}</>;
}

function useSnapshot() {
  return useSyncExternalStore(session.subscribe, session.getSnapshot);
}

function useAuthInstance(): AuthInstance {
  return instance;
}

function useSession() {
  const { isAuthenticated, isSessionLoading } = useSnapshot();
  return { isAuthenticated, isSessionLoading };
}

function useUser() {
  return { user: useSnapshot().user, isUserLoading: false };
}

/** A plain e-mail and name form in place of the hosted sign-up-or-in flow. */
function SignInFlow({ flowId, onReady, onSuccess, onError }: SignInFlowProps) {
  // Like the hosted flow, the form draws itself once the sign-in service has
  // answered for the flow; an unreachable service ends in an error event.
  const [loaded, setLoaded] = useState(false);
  const ready = useEffectEvent(onReady);
  const failed = useEffectEvent(() => onError(new CustomEvent('error', { detail: { errorMessage: '' } })));
  useEffect(() => {
    let cancelled = false;
    session.loadFlow(flowId).then(
      () => {
        if (cancelled) return;
        setLoaded(true);
        ready();
      },
      () => {
        if (!cancelled) failed();
      },
    );
    return () => {
      cancelled = true;
    };
  }, [flowId]);

  const [email, setEmail] = useState('');
  const [name, setName] = useState('');
  const [signUp, setSignUp] = useState(false);
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setBusy(true);
    try {
      const detail = await session.signIn(email, name, signUp);
      onSuccess(new CustomEvent('success', { detail }));
    } catch (error) {
      const errorMessage = error instanceof SignInRejected ? error.message : '';
      onError(new CustomEvent('error', { detail: { errorMessage } }));
    } finally {
      setBusy(false);
    }
  };

  if (!loaded) return null;
  return (
    <form className="standin-sign-in" onSubmit={submit} aria-label="Sign in">
      <h2 className="standin-sign-in-title">Sign in to Brambleworth</h2>
      <p className="standin-sign-in-hint">Local demo: the sample account is demo@brambleworth.test, name Demo Learner.</p>
      <label className="standin-sign-in-field">
        Email
        <input type="email" value={email} onChange={(e) => setEmail(e.target.value)} required autoComplete="email" />
      </label>
      <label className="standin-sign-in-field">
        Name
        <input type="text" value={name} onChange={(e) => setName(e.target.value)} autoComplete="name" />
      </label>
      <label className="standin-sign-in-check">
        <input type="checkbox" checked={signUp} onChange={(e) => setSignUp(e.target.checked)} />
        Create an account if none exists
      </label>
      <button className="standin-sign-in-submit" type="submit" disabled={busy}>
        Continue
      </button>
    </form>
  );
}

export const authSdk: AuthSdk = {
  AuthProvider,
  SignInFlow,
  getSessionToken: session.getSessionToken,
  useAuthInstance,
  useSession,
  useUser,
};
