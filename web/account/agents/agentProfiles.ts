import { diveAgentAvatar, guideAgentAvatar, linkAgentAvatar } from '../../foundation/records';

export interface AgentProfile {
  name: string;
  image: string;
  description: string;
  /** Where the card's button goes. */
  path: string;
  features: readonly string[];
}

/** The product's three agents; only Pebbleton is available, the others are announced. */
export const agentProfiles: readonly AgentProfile[] = [
  {
    name: 'Pebbleton',
    image: linkAgentAvatar,
    description: "Just drop the link like it's hot! I'll handle the rest 💅",
    path: '/create-space',
    features: ['Quick-save any link', 'Auto-organize content', 'No stress, just drop & go'],
  },
  {
    name: 'Mossrun',
    image: guideAgentAvatar,
    description: 'Heyyy! Need help finding your saves? I gotchu fam 🤗',
    path: '/guide',
    features: ['Your personal content curator', 'Find anything in seconds', 'Makes browsing fun'],
  },
  {
    name: 'Tarnwick',
    image: diveAgentAvatar,
    description: "Ready to unlock the good stuff? Let's get deep! 🧠",
    path: '/dive',
    features: ['Create mind maps & highlights', 'Generate teaching memos', 'Turn content into gold'],
  },
];

/** The one agent that is available today. */
export const AVAILABLE_AGENT = 'Pebbleton';
