import { describe, expect, it } from 'vitest';
import { formatExerciseHtml } from './formatExerciseHtml';

describe('formatExerciseHtml', () => {
  it.each([
    ['markup as text', '<script>alert("x")</script> & \'y\'', '<p>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#39;y&#39;</p>'],
    ['bold pairs, shortest first', '**a** and **b**', '<p><strong>a</strong> and <strong>b</strong></p>'],
    ['a "- Label:" in bold', '- Note: x', '<p>- <strong>Note:</strong> x</p>'],
    ['a header line', 'Intro line\nKey Takeaways:\nOne\nTwo', '<p>Intro line</p><p class="exercise-modal-section-header"><strong>Key Takeaways:</strong></p><p>One<br>Two</p>'],
    ['a header with "&"', 'Pros & Cons:', '<p class="exercise-modal-section-header"><strong>Pros &amp; Cons:</strong></p>'],
    ['a header in capitals', 'STEP 2 (OPTIONAL):', '<p class="exercise-modal-section-header"><strong>STEP 2 (OPTIONAL):</strong></p>'],
    ['a bold header kept as it is', '**Summary:**', '<p class="exercise-modal-section-header"><strong>Summary:</strong></p>'],
    ['blank-line paragraphs, lines trimmed', '  first  \n\n\n second\n\n', '<p>first</p><p>second</p>'],
    ['a sentence ending in ":" is no header', 'Here is what to do: read.', '<p>Here is what to do: read.</p>'],
    ['a line with other signs is no header', 'Why? Because:', '<p>Why? Because:</p>'],
    ['nothing', '', ''],
  ])('%s', (_case, content, html) => {
    expect(formatExerciseHtml(content)).toBe(html);
  });
});
