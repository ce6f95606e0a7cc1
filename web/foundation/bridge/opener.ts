import { Commands } from './commands';
import { invoke } from './index';

// Hands an address to the system's default handler; the shell refuses
// schemes outside its scope ("Not allowed to open url ...").
export function openUrl(url: string): Promise<void> {
  return invoke<void>(Commands.openUrl, { url });
}
