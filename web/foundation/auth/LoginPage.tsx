import { useEffect, useRef, useState } from 'react';
import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { ensureUserProfile } from '../api/usersApi';
import { useAppDispatch } from '../store/hooks';
import { identifySupportUser, logSupportActivity } from '../support';
import { SignInFlow, useAuthInstance, type SignInErrorDetail, type SignInSuccessDetail } from './sdk';
import { SignInFlowBoundary } from './SignInFlowBoundary';
import { SignInUnreachable } from './SignInUnreachable';

/** How long the sign-in flow may take to draw itself before the page says the service is out of reach. */
export const SIGN_IN_FLOW_TIMEOUT_MS = 10_000;

type FlowState = 'loading' | 'ready' | 'unreachable';

export function LoginPage() {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const auth = useAuthInstance();
  const [flow, setFlow] = useState<FlowState>('loading');
  // The flow's events read the state as it is when they fire.
  const flowRef = useRef(flow);
  // Each try mounts the flow anew, so it loads again from the start.
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    flowRef.current = flow;
    if (flow !== 'loading') return;
    const timer = setTimeout(() => setFlow('unreachable'), SIGN_IN_FLOW_TIMEOUT_MS);
    return () => clearTimeout(timer);
  }, [flow, attempt]);

  const onSuccess = async (event: CustomEvent<SignInSuccessDetail>) => {
    const { user, firstSeen } = event.detail;
    if (!user?.email || !user.name) {
      toast.error('Authentication failed: Missing user information');
      // Without a profile for it, the session would leave the app signed in as nobody.
      auth.logout().catch(() => undefined);
      return;
    }
    try {
      const profile = await dispatch(ensureUserProfile({ email: user.email, name: user.name })).unwrap();
      if (profile?.id) {
        identifySupportUser({ id: profile.id, firstName: user.name, email: user.email });
        if (firstSeen) logSupportActivity('signup');
        logSupportActivity('login');
      }
      navigate(firstSeen ? '/onboarding' : '/');
      toast.success('Login successful!');
    } catch {
      toast.error('Failed to fetch user profile. Please try again.');
    }
  };

  const onError = (event: CustomEvent<SignInErrorDetail>) => {
    // Before the flow has drawn itself, an error means it could not load.
    if (flowRef.current !== 'ready') {
      setFlow('unreachable');
      return;
    }
    toast.error(event.detail?.errorMessage || 'Authentication failed. Please try again.');
  };

  const tryAgain = () => {
    setAttempt((n) => n + 1);
    setFlow('loading');
  };

  return (
    <div className="auth-container">
      {flow === 'unreachable' ? (
        <SignInUnreachable onTryAgain={tryAgain} />
      ) : (
        <SignInFlowBoundary key={attempt} onFail={() => setFlow('unreachable')}>
          <SignInFlow
            flowId="sign-up-or-in"
            theme="dark"
            onReady={() => setFlow('ready')}
            onSuccess={onSuccess}
            onError={onError}
          />
        </SignInFlowBoundary>
      )}
    </div>
  );
}
