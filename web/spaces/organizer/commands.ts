/** The organizer's commands; each value is also what the intent classifier answers with. */
export const OrganizerCommand = {
  CREATE_NEW_SPACE: 'create new space',
  SEARCH_SPACE: 'search space',
  ADD_TO_SPACE: 'add to space',
  RENAME_SPACE: 'rename space',
  DELETE_SPACE: 'delete space',
  MERGE_SPACES: 'merge spaces',
  SELECT_SPACE: 'select space',
  CONFIRM_MERGE: 'confirm merge',
  CANCEL_MERGE: 'cancel merge',
  CANCEL: 'cancel',
  HELP: 'help',
  EXIT: 'exit',
  RESET: 'reset',
} as const;
export type OrganizerCommand = (typeof OrganizerCommand)[keyof typeof OrganizerCommand];

const commandValues: ReadonlySet<string> = new Set(Object.values(OrganizerCommand));

/** The command whose value is exactly this text, or null. */
export function commandOf(value: string): OrganizerCommand | null {
  return commandValues.has(value) ? (value as OrganizerCommand) : null;
}

/**
 * Phrases that pick a command without asking the classifier, tried in this
 * order as plain substrings of the lower-cased message. The order matters:
 * "confirm merge" and "cancel merge" come before "merge".
 */
export const intentKeywordTable: readonly (readonly [phrase: string, command: OrganizerCommand])[] = [
  ['create new', OrganizerCommand.CREATE_NEW_SPACE],
  ['new space', OrganizerCommand.CREATE_NEW_SPACE],
  ['create space', OrganizerCommand.CREATE_NEW_SPACE],
  ['/new', OrganizerCommand.CREATE_NEW_SPACE],
  ['search space', OrganizerCommand.SEARCH_SPACE],
  ['search', OrganizerCommand.SEARCH_SPACE],
  ['/search', OrganizerCommand.SEARCH_SPACE],
  ['confirm merge', OrganizerCommand.CONFIRM_MERGE],
  ['cancel merge', OrganizerCommand.CANCEL_MERGE],
  ['merge spaces', OrganizerCommand.MERGE_SPACES],
  ['combine spaces', OrganizerCommand.MERGE_SPACES],
  ['merge', OrganizerCommand.MERGE_SPACES],
  ['/merge', OrganizerCommand.MERGE_SPACES],
  ['change to', OrganizerCommand.RENAME_SPACE],
  ['rename to', OrganizerCommand.RENAME_SPACE],
  ['change name', OrganizerCommand.RENAME_SPACE],
  ['help', OrganizerCommand.HELP],
  ['exit', OrganizerCommand.EXIT],
  ['cancel', OrganizerCommand.CANCEL],
];

/** The command of the first keyword phrase found in the text, or null. */
export function keywordCommand(text: string): OrganizerCommand | null {
  const lower = text.toLowerCase();
  for (const [phrase, command] of intentKeywordTable) {
    if (lower.includes(phrase)) return command;
  }
  return null;
}
