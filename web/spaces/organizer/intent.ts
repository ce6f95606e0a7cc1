import type { FoundationDispatch } from '../../foundation/store';
import { getIntent } from './chatApi';
import { commandOf, keywordCommand, OrganizerCommand } from './commands';

/** The agent name the classifier is asked for. */
export const ORGANIZER_AGENT = 'Pebbleton';

/** Words that mean "make the space" when the classifier gives no answer. */
const CREATE_FALLBACK_WORDS: ReadonlySet<string> = new Set(['done', 'save', 'create']);

/**
 * The command a message (already trimmed) names: a keyword phrase first,
 * else at most one classifier call. A classifier answer that is no command
 * means none; only an empty answer or a failed call falls back to the words
 * that create a space. Never rejects.
 */
export async function detectIntent(text: string, dispatch: FoundationDispatch): Promise<OrganizerCommand | null> {
  const keyword = keywordCommand(text);
  if (keyword) return keyword;
  let answer: unknown;
  try {
    answer = await dispatch(getIntent({ agent: ORGANIZER_AGENT, message: text })).unwrap();
  } catch {
    answer = undefined;
  }
  if (typeof answer === 'string' && answer !== '') return commandOf(answer);
  return CREATE_FALLBACK_WORDS.has(text.toLowerCase()) ? OrganizerCommand.CREATE_NEW_SPACE : null;
}
