import type { Db } from '../../db';
import { ANALYSED_RESOURCE_ID, ANALYSED_SPACE_ID } from '../spaces/seed';

/** The demo account's learning record of the analysed video. */
export function seedMemory(db: Db): void {
  db.memory.set(`${ANALYSED_SPACE_ID}/${ANALYSED_RESOURCE_ID}`, {
    branch_0: {
      memoryId: 'mem-nn-0',
      signalUsefulness: 'Very Useful',
      learningStatus: 'Learned',
      posts: [
        { id: 'post-nn-0a', type: 'custom', title: 'My summary', content: 'Every layer is a weighted sum followed by a squash.' },
        { id: 'post-nn-0b', type: 'lesson', title: 'Try it', content: 'Compute one neuron by hand with three inputs.', inspiredBy: 'post-nn-0a' },
      ],
    },
    branch_1: {
      memoryId: 'mem-nn-1',
      signalUsefulness: 'Useful',
      learningStatus: 'New',
      posts: [{ id: 'post-nn-1a', type: 'diagram', title: 'Loss landscape', content: 'graph TD; A[weights] --> B[loss]' }],
    },
    branch_2: {
      memoryId: 'mem-nn-2',
      signalUsefulness: '',
      learningStatus: 'New',
      posts: [
        {
          id: 'post-nn-2a',
          type: 'lesson',
          title: 'Walking downhill',
          content: [
            'Gradient descent moves the weights a small step against the slope of the loss, again and again.',
            '',
            'Key Takeaways:',
            '- Step size: a **learning rate** too large overshoots, too small crawls.',
            '- Direction: the gradient points uphill, so step the other way.',
            '',
            'Pros & Cons:',
            'Simple and general, but it can settle in a shallow valley.',
          ].join('\n'),
        },
        { id: 'post-nn-2b', type: 'news', title: '', content: 'A new optimiser paper compares momentum with plain descent on vision models.' },
        { id: 'post-nn-2c', type: 'icp', title: 'Who this is for', content: 'Learners who know a little calculus.' },
      ],
    },
  });

}
