export interface ComingSoonContent {
  heading: string;
  description: string;
  items: readonly string[];
}

const SECTIONS: Readonly<Record<string, ComingSoonContent>> = {
  privacy: {
    heading: 'Privacy & Security',
    description: 'Manage your privacy settings, data sharing preferences, and security options.',
    items: ['Data export and deletion options', 'Privacy controls and permissions', 'Two-factor authentication'],
  },
  themes: {
    heading: 'Themes & Appearance',
    description: 'Customize the appearance of your workspace with themes and display preferences.',
    items: ['Dark and light theme options', 'Custom color schemes', 'Font size and display preferences'],
  },
  integrations: {
    heading: 'Integrations',
    description: 'Connect Brambleworth with your favorite tools and services.',
    items: ['Connect with popular tools', 'Import/export capabilities', 'Third-party app connections'],
  },
  notifications: {
    heading: 'Notifications',
    description: 'Configure how and when you receive notifications and updates.',
    items: ['Email notification preferences', 'In-app notification settings', 'Mobile push notifications'],
  },
  api: {
    heading: 'API & Webhooks',
    description: 'Manage API keys, webhooks, and developer settings.',
    items: ['API key management', 'Webhook configuration', 'Developer documentation'],
  },
  advanced: {
    heading: 'Advanced Settings',
    description: 'Advanced configuration options and experimental features.',
    items: ['Experimental features', 'Performance optimizations', 'Debug and diagnostic tools'],
  },
};

/** What a coming-soon section says; a name without texts of its own is named in them. */
export function comingSoonContent(sectionName: string): ComingSoonContent {
  if (Object.hasOwn(SECTIONS, sectionName)) return SECTIONS[sectionName];
  return {
    heading: sectionName.charAt(0).toUpperCase() + sectionName.slice(1),
    description: `Configure your ${sectionName} settings and preferences.`,
    items: [],
  };
}
