import { standin } from './standinControl';

/** Calls the stand-in service's default world as the account with that e-mail address, without signing in a page. */
export const serviceAs = standin.callAs;
