import Button from '@mui/material/Button';
import { useEffect, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { acceptInvitation, MISSING_PARAMETERS } from './invitation/acceptance';

/** After a successful acceptance the page waits this long before going home. */
export const HOME_AFTER_MS = 3000;

/**
 * Where an invitation link leads: it accepts the invitation, then goes home.
 * A failure stays on screen until the visitor goes home, since leaving at
 * once would hide it and look like success.
 */
export function AcceptInvitationPage() {
  const { spaceId = '', identifier = '' } = useParams();
  const navigate = useNavigate();
  const link = JSON.stringify([spaceId, identifier]);
  // What the call for a link ended with: null on success, else the text to show.
  const [outcome, setOutcome] = useState<{ link: string; failure: string | null } | null>(null);
  const complete = spaceId !== '' && identifier !== '';

  useEffect(() => {
    if (!complete) return;
    let current = true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const answeredFor = JSON.stringify([spaceId, identifier]);
    void acceptInvitation(spaceId, identifier).then((failure) => {
      if (!current) return;
      if (failure === null) timer = setTimeout(() => navigate('/'), HOME_AFTER_MS);
      setOutcome({ link: answeredFor, failure });
    });
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [complete, spaceId, identifier, navigate]);

  const settled = outcome?.link === link ? outcome : null;
  const error = !complete ? MISSING_PARAMETERS : (settled?.failure ?? null);
  return (
    <main className="accept-invitation" data-screen="AcceptInvitationPage" aria-busy={complete && settled === null}>
      {error !== null && (
        <div className="accept-invitation-error" role="alert">
          <h1 className="accept-invitation-title">Error</h1>
          <p className="accept-invitation-message">{error}</p>
          <Button variant="contained" onClick={() => navigate('/')}>
            Go to Home
          </Button>
        </div>
      )}
    </main>
  );
}
