import { acceptSpaceInvitation, serviceErrorText } from '../../foundation/api';

export const MISSING_PARAMETERS = 'Invalid invitation link: Missing required parameters';
const FALLBACK = 'An error occurred while processing your invitation';

/** An invitation link names its invitee by user id, or by e-mail address when the identifier holds "@". */
export function inviteeOf(identifier: string): { userId?: string; userEmail?: string } {
  return identifier.includes('@') ? { userEmail: identifier } : { userId: identifier };
}

/** Accepts the invitation; the text to show on failure, or null on success. */
export async function acceptInvitation(spaceId: string, identifier: string): Promise<string | null> {
  const { userId, userEmail } = inviteeOf(identifier);
  try {
    await acceptSpaceInvitation(spaceId, userId, userEmail);
    return null;
  } catch (error) {
    // The service says why it refused; a transport failure has only its message.
    const message = error instanceof Error && error.message ? error.message : FALLBACK;
    return serviceErrorText(error, message);
  }
}
