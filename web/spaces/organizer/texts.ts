// What Pebbleton says, word for word.

export const quoted = (text: string) => `"${text}"`;

export const texts = {
  header: "👋 I'm Pebbleton, your friendly link organizer!",
  greetingCreate: 'What should we call your new space?',
  greetingPick: "Let's first pick space you want to save or create...",
  greetingInputLabel: 'Please enter a space name here.',
  greetingInputPlaceholder: 'Enter space name',
  pasteLinks: (title: string) => `Please paste new link(s) for space ${quoted(title)}...`,
  pastePlaylist: (title: string) => `Please paste a YouTube playlist or LinkedIn playlist for space ${quoted(title)}...`,
  unknownCommand: "I'm sorry, I don't understand that command. Please try again.",
  createNamed: (name: string) =>
    `Got it! I'll create ${quoted(name)}. Now, please share your links with me - paste multiple or send one by one.`,
  createAskName: 'Great! What would you like to search or name your new space?',
  searchFor: (term: string) => `Got it! I'll search for ${quoted(term)}.`,
  searchAskTerm: 'Please provide a space name to search for.',
  suggestionsFound: (count: number, name: string) =>
    `I found ${count} existing spaces that might be similar to ${quoted(name)}.`,
  createInsteadButton: (name: string) => `Or create new space - ${quoted(name)}`,
  nameIsNew: (name: string) =>
    `Perfect! ${quoted(name)} is a great name. Share your links with me - I'll validate and organize them for you! 💡`,
  suggestionPicked: (title: string) =>
    `Great choice! Space ${quoted(title)} is selected. Now, you can paste content link(s) with me...`,
  renameTo: (newName: string, spaceName: string, targetTitle: string | null) =>
    "Got it! I'll change the space name " +
    (spaceName ? `from ${quoted(spaceName)}` : '') +
    ` to ${quoted(newName)}` +
    (targetTitle !== null ? ` (instead of adding to ${quoted(targetTitle)})` : '') +
    '. Let me check for similar existing spaces...',
  renameAskName: (spaceName: string, targetTitle: string | null) =>
    'I understand you want to change the space name' +
    (spaceName ? ` (currently ${quoted(spaceName)})` : '') +
    '.' +
    (targetTitle !== null ? ` I'll also create a new space instead of adding to ${quoted(targetTitle)}.` : '') +
    ' What would you like to call it instead?',
  newSpaceInsteadNamed: (name: string) =>
    `Got it! I'll change the space name to ${quoted(name)} and create a new space instead of adding to the existing one. Let me check for similar existing spaces...`,
  newSpaceInsteadAskName: "Sure! I'll create a new space instead. What would you like to name your space?",
  askSearchOrName: 'Sure! What would you like to search or name your space?',
  chatFailed: 'Sorry, I encountered an error while processing your request. Please try again.',
  analyzingLinks: 'Analyzing and organizing your links...',
  pickHeading: 'Pick a space or create new:',
  updateSpace: 'Update Space',
  createSpace: (count: number) => `Create Space (${count} links)`,
  placeholders: {
    waitingTitle: 'Enter your space name...',
    waitingLinks: 'Paste new links here...',
    chatting: 'Pick a command to begin...',
    other: 'Type your message...',
  },
} as const;
