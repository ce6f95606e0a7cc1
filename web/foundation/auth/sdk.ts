// The one module the application imports sign-in from. Which SDK sits behind
// it is decided at build time (see the alias in vite.config.ts): the hosted
// service's SDK in the product build, the stand-in in every other mode, so the
// product bundle never carries the stand-in.
import { authSdk } from '@brambleworth/auth-sdk';

export type {
  AuthInstance,
  AuthUser,
  SessionState,
  SignInErrorDetail,
  SignInFlowProps,
  SignInSuccessDetail,
  UserState,
} from './types';

export const { AuthProvider, SignInFlow, getSessionToken, useAuthInstance, useSession, useUser } = authSdk;
