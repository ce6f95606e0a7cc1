import { ShellRejection } from '../../foundation/bridge';

/** An Error, or a DOMException, which not every runtime counts as one. */
const isErrorObject = (failure: unknown): failure is Error => failure instanceof Error || (typeof DOMException !== 'undefined' && failure instanceof DOMException);

/** The toast for what ended a capture. The shell's own refusals arrive as plain texts, which say nothing a reader can act on. */
export function captureErrorMessage(failure: unknown): string {
  if (failure instanceof ShellRejection || !isErrorObject(failure)) return 'An unexpected error occurred while capturing';
  if (failure.name === 'NotAllowedError') return 'Please allow screen capture permission to take a screenshot';
  if (failure.name === 'NotFoundError') return 'Screen capture not supported in this browser';
  return `Failed to capture screenshot: ${failure.message}`;
}
