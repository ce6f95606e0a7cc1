import type { Db } from '../../db';

// The extracted text of the sample web pages, which the preview shows when a
// page refuses to be framed. One extraction failed, as real ones sometimes do.
export function seedExtractions(db: Db): void {
  db.extractions.set(
    'ext-res-gd-page',
    [
      '# Gradient descent, step by step',
      '',
      'Gradient descent walks **downhill** on the loss, one small step at a time.',
      '',
      '| Step | What happens |',
      '|---|---|',
      '| 1 | Measure the slope |',
      '| 2 | Step against it |',
      '',
      '> Smaller steps are slower but steadier.',
      '',
      'Read more on [the example blog](https://blog.example.org/).',
    ].join('\n'),
  );
  db.extractions.set('ext-res-club-page', 'Failed to extract content: the page answered 403');
}
