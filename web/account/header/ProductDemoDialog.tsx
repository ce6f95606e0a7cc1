import ChatBubbleOutlineIcon from '@mui/icons-material/ChatBubbleOutlineOutlined';
import CloseIcon from '@mui/icons-material/Close';
import Button from '@mui/material/Button';
import Dialog from '@mui/material/Dialog';
import IconButton from '@mui/material/IconButton';
import { settings } from '../../foundation/config';
import { FRAME_SANDBOX } from '../../foundation/frames';
import { isSupportWidgetLoaded, openSupportChat, startSupportWidget } from '../../foundation/support';

export interface ProductDemoDialogProps {
  open: boolean;
  onClose: () => void;
}

const PLAYER_OPTIONS = ['hide_owner', 'hide_share', 'hide_title', 'hideEmbedTopBar'];
const CLOSE_DELAY_MS = 100;
const WIDGET_START_MS = 1000;

/** The demo video's address with the player's chrome switched off. */
export function demoVideoAddress(videoUrl: string): string {
  try {
    const url = new URL(videoUrl);
    for (const option of PLAYER_OPTIONS) url.searchParams.set(option, 'true');
    return url.href;
  } catch {
    return videoUrl;
  }
}

/** After the dialog has closed: start the support widget when it has not started, then open the chat. */
function bookCall(): void {
  setTimeout(() => {
    if (isSupportWidgetLoaded()) {
      openSupportChat('book call');
      return;
    }
    startSupportWidget();
    setTimeout(() => openSupportChat('book call'), WIDGET_START_MS);
  }, CLOSE_DELAY_MS);
}

/** The product tour the header's "Product Demo" button opens. */
export function ProductDemoDialog({ open, onClose }: ProductDemoDialogProps) {
  return (
    <Dialog
      open={open}
      onClose={onClose}
      maxWidth={false}
      className="product-demo-dialog"
      aria-labelledby="product-demo-dialog-title"
      slotProps={{ paper: { className: 'product-demo-dialog-paper' } }}
    >
      <div className="product-demo-dialog-header">
        <h2 id="product-demo-dialog-title" className="product-demo-dialog-title">
          Product Demo
        </h2>
        <Button
          className="product-demo-dialog-book"
          startIcon={<ChatBubbleOutlineIcon />}
          onClick={() => {
            onClose();
            bookCall();
          }}
        >
          Book a call
        </Button>
        <IconButton className="product-demo-dialog-close" aria-label="Close" onClick={onClose}>
          <CloseIcon />
        </IconButton>
      </div>
      <div className="product-demo-dialog-frame-box">
        <iframe
          className="product-demo-dialog-frame"
          title="Product Demo"
          src={demoVideoAddress(settings.productDemoVideoUrl)}
          allow="fullscreen; autoplay"
          allowFullScreen
          sandbox={FRAME_SANDBOX.productDemo}
        />
      </div>
    </Dialog>
  );
}
