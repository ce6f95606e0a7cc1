import type { Db } from '../../db';
import { ANALYSED_RESOURCE_ID } from '../spaces/seed';
import { EXPORT_SAMPLE_RESOURCE_ID, routerNotesAnalysis } from './routerNotes';

/** The analysed video's insight map and questions, and the router repository's, which the exports are tried on. */
export function seedAnalyses(db: Db): void {
  db.analyses.set(ANALYSED_RESOURCE_ID, {
    analysis: {
      analysis_id: 'analysis-nn-1',
      root: 'How a neural network learns',
      hierarchy: {
        branches: [
          {
            name: 'Layers and weights',
            interest_type: 'concept',
            subbranches: [
              { name: 'Neurons hold numbers', interest_type: 'concept', references: ['[01:05] Each neuron holds a value between 0 and 1'] },
              { name: 'Weights scale each input', interest_type: 'insight', references: ['[03:40] A weighted sum feeds the next layer'] },
            ],
          },
          {
            name: 'Measuring error',
            interest_type: 'concept',
            subbranches: [
              { name: 'The loss function', interest_type: 'definition', references: ['[07:12] The loss measures how wrong we are'] },
            ],
          },
          {
            name: 'Gradient descent',
            interest_type: 'method',
            subbranches: [
              { name: 'Walking downhill', interest_type: 'analogy', references: ['[12:30] Step against the gradient', '[15:02] Smaller steps near the minimum'] },
              { name: 'Backpropagation', interest_type: 'method', references: ['[17:45] Errors flow backwards layer by layer'] },
            ],
          },
        ],
      },
    },
    questions: {
      bigQuestions: [{ id: 'q-big-1', text: 'How does a network turn pixels into a decision?', timestamp: '[00:40]', reasoning: 'The video frames everything around this.' }],
      supportingQuestions: [{ id: 'q-sup-1', text: 'Why squash values between 0 and 1?', timestamp: '[02:10]', reasoning: '' }],
      followUpQuestions: [{ id: 'q-fol-1', text: 'What changes with more hidden layers?', timestamp: '', reasoning: 'Depth is only hinted at.' }],
      missingQuestions: [{ id: 'q-mis-1', text: 'How is the learning rate chosen?', timestamp: '', reasoning: '' }],
      confusions: [{ id: 'q-con-1', text: 'Is the gradient a direction or a size?', timestamp: '[13:05]', reasoning: 'Both readings appear.' }],
    },
    causal: { links: [{ cause: 'Large learning rate', effect: 'Overshooting the minimum' }] },
  });
  db.analyses.set(EXPORT_SAMPLE_RESOURCE_ID, structuredClone(routerNotesAnalysis));
}
