import { quoted } from './texts';

// What Pebbleton says while it checks and saves links, word for word.

const plural = (count: number, noun: string) => (count === 1 ? noun : `${noun}s`);

export const linkTexts = {
  noLinks:
    "I didn't find any links in your message. Please share the links you'd like to add to your space, or type 'reset' to start it over.",
  playlistDetected: "I've detected a YouTube playlist! Let me extract the individual videos for you...",
  playlistFailedToast: 'Failed to extract links from playlist',
  found: (count: number, fromPlaylist: boolean) =>
    count === 1
      ? `Perfect! I found ${count} link. Let me validate it...`
      : `Perfect! I found ${count} total links${fromPlaylist ? ' after extraction' : ''}. Let me validate them...`,
  validationFailed: 'Link validation failed',
  summaryHeading: (count: number) => `✨ I've analyzed ${count} total links:`,
  summaryIssues: (count: number) => `❌ ${count} links had issues:`,
  summaryValid: (count: number) => `✅ ${count} links are valid.`,
  summaryReady: (name: string) => `🎯 Your space ${quoted(name)} is ready!`,
  processingFailed: '😔 Sorry, something went wrong while processing your links. Please try again!',
  askName: 'Can you give your space name or keywords?',
  needLink: 'Your space needs at least one link. Please share some links with me!',
  removedDuplicates: (count: number) => `I've removed ${count} duplicate links from your message.`,
  noneLeft: "No valid links found. Please share new links, or type 'reset' to start it over.",
  adding: (title: string) => `🚀 Adding your links to ${quoted(title)}...`,
  quotaToast: (count: number) =>
    `Daily auto-analyze limit reached for ${count} ${plural(count, 'link')}. Open each with Deep Dive when you're ready to analyze.`,
  added: (count: number, title: string) => `🎉 Success! I've added ${count} new ${plural(count, 'resource')} to ${quoted(title)}!`,
  addedToast: (count: number, title: string) => `${count} ${plural(count, 'resource')} added to ${quoted(title)} successfully!`,
  addFailed: '😔 Sorry, something went wrong while adding links to the existing space. Please try again!',
  creating: '🚀 Creating your space now...',
  created: (name: string, count: number) =>
    `🎉 Congratulations! Your space ${quoted(name)} has been created successfully with ${count} links! Redirecting you to your new space...`,
  createdToast: 'Space created successfully!',
  createFailed: '😔 Sorry, something went wrong while creating your space. Please try again!',
} as const;
