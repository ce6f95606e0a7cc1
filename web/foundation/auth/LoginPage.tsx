import toast from 'react-hot-toast';
import { useNavigate } from 'react-router';
import { ensureUserProfile } from '../api/usersApi';
import { useAppDispatch } from '../store/hooks';
import { identifySupportUser, logSupportActivity } from '../support';
import { SignInFlow, type SignInErrorDetail, type SignInSuccessDetail } from './sdk';

export function LoginPage() {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();

  const onSuccess = async (event: CustomEvent<SignInSuccessDetail>) => {
    const { user, firstSeen } = event.detail;
    if (!user?.email || !user.name) {
      toast.error('Authentication failed: Missing user information');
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
    toast.error(event.detail?.errorMessage || 'Authentication failed. Please try again.');
  };

  return (
    <div className="auth-container">
      <SignInFlow flowId="sign-up-or-in" theme="dark" onSuccess={onSuccess} onError={onError} />
    </div>
  );
}
