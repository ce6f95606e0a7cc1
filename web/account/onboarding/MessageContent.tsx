import type { ReactNode } from 'react';

/**
 * A line with the text between pairs of "**" in bold, as elements: the
 * content carries organisation names, typed text and service errors, so it
 * is never read as markup. An unpaired "**" stays as it was typed.
 */
function boldRuns(line: string): ReactNode[] {
  const runs = line.split('**');
  const paired = runs.length % 2 === 1 ? runs : [...runs.slice(0, -2), `${runs.at(-2)}**${runs.at(-1)}`];
  return paired.map((run, index) => (index % 2 === 1 ? <strong key={index}>{run}</strong> : run));
}

/** A message's content: one paragraph per line. */
export function MessageContent({ content }: { content: string }) {
  return (
    <>
      {content.split('\n').map((line, index) => (
        <p key={index} className={`message-content-line${line === '' ? ' message-content-line--blank' : ''}`}>
          {boldRuns(line)}
        </p>
      ))}
    </>
  );
}
