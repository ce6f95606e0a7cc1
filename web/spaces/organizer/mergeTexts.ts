import { quoted } from './texts';

// What Pebbleton says while it merges spaces, word for word.

export const mergeTexts = {
  tooFew:
    'You need at least 2 spaces to merge them together. You currently have less than 2 spaces. Would you like to create a new space instead?',
  found: (count: number) =>
    `Great! I found ${count} spaces in your account. Select the spaces you want to merge together. You need to pick at least 2 spaces:`,
  listHeading: '🔗 Select spaces to merge (click to select/deselect):',
  selectedCount: (count: number) => `${count} selected`,
  confirmButton: (count: number) => `🔗 Confirm Merge (${count} spaces)`,
  removed: (title: string, left: number) =>
    `Removed ${quoted(title)} from selection. ` + (left > 0 ? `You now have ${left} spaces selected.` : 'Select at least 2 spaces to merge.'),
  added: (title: string, count: number) =>
    `Added ${quoted(title)} to merge selection! You now have ${count} spaces selected. ` +
    (count >= 2 ? 'Type "confirm merge" when ready, or select more spaces.' : 'Select at least one more space to merge.'),
  askName: (count: number) => `Great! You've selected ${count} spaces to merge. What would you like to name the new merged space?`,
  pickMore: (count: number) =>
    `Please select spaces from the list above by clicking on them. You currently have ${count} selected. You need at least 2 spaces to merge.`,
  cancelled: "Merge cancelled. You can start over by saying 'merge spaces' again.",
  defaultName: 'Merged Space',
  confirmation: (titles: string[], name: string, resourceCount: number) =>
    [
      `Perfect! I'll merge these ${titles.length} spaces:`,
      `• ${titles.join(', ')}`,
      '',
      `Into a new space called ${quoted(name)} with approximately ${resourceCount} resources.`,
      '',
      'Type "yes" to confirm or "no" to cancel.',
    ].join('\n'),
  needTwo: 'You need to select at least 2 spaces to merge. Please select more spaces first.',
  merging: (count: number, name: string) => `🚀 Merging ${count} spaces into ${quoted(name)}...`,
  description: (titles: string[]) => `Merged from: ${titles.join(', ')}`,
  merged: (name: string, resourceCount: number, spaceCount: number) =>
    [
      `🎉 Success! Created ${quoted(name)} with ${resourceCount} unique resources from ${spaceCount} spaces!`,
      '',
      '📝 Note: Your original spaces are still intact. You can delete them manually if needed.',
      '',
      'Redirecting you to your new merged space...',
    ].join('\n'),
  failed: '😔 Sorry, something went wrong while merging your spaces. Please try again!',
} as const;
