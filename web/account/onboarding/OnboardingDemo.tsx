import Button from '@mui/material/Button';
import { FRAME_SANDBOX } from '../../foundation/frames';
import { gettingStartedGuideUrl } from '../help/helpSections';

/** The getting-started guide, shown in the chat after the personal choice. */
export function OnboardingDemo({ onContinue }: { onContinue: () => void }) {
  return (
    <div className="onboarding-demo">
      <iframe
        className="onboarding-demo-frame"
        src={gettingStartedGuideUrl}
        title="Adding Links and Adding Playlist"
        allowFullScreen
        referrerPolicy="strict-origin-when-cross-origin"
        sandbox={FRAME_SANDBOX.guide}
      />
      <div className="onboarding-demo-actions">
        <Button className="onboarding-demo-continue" variant="outlined" onClick={onContinue}>
          Continue
        </Button>
      </div>
    </div>
  );
}
