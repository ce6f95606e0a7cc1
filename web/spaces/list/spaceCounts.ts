/** "1 space", "3 spaces", or with a word between them ("3 selected spaces"): the noun of the selection bar, its dialog and the toasts. */
export function spacesNoun(count: number, qualifier?: string): string {
  const noun = count === 1 ? 'space' : 'spaces';
  return qualifier ? `${count} ${qualifier} ${noun}` : `${count} ${noun}`;
}
