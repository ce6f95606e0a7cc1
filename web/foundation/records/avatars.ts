// The agents' mascot pictures (2048 × 2048 PNG with alpha), drawn by
// assets/make-artwork.py. Vite turns each import into the built file's address.
import linkAgent from '../../assets/link-agent.png';
import diveAgent from '../../assets/dive-agent.png';
import guideAgent from '../../assets/guide-agent.png';
import logo from '../../assets/logo.png';

/** Pebbleton, the link-organizer agent. */
export const linkAgentAvatar: string = linkAgent;
/** Tarnwick. */
export const diveAgentAvatar: string = diveAgent;
/** Mossrun. */
export const guideAgentAvatar: string = guideAgent;
/** The product logo, 500 × 500. */
export const brandLogo: string = logo;
