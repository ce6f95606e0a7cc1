import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { QuestionAnalysis } from '../../foundation/records';
import { QuestionCardsSidebar } from './QuestionCardsSidebar';

const none: QuestionAnalysis = { bigQuestions: [], supportingQuestions: [], followUpQuestions: [], missingQuestions: [], confusions: [] };

describe('the questions view', () => {
  it('shows the categories that have questions in their fixed order, with their colours', () => {
    render(
      <QuestionCardsSidebar
        data={{
          ...none,
          confusions: [{ id: 'c', text: 'Direction or size?' }],
          bigQuestions: [{ id: 'b', text: 'How does it decide?' }],
          followUpQuestions: [{ id: 'f', text: 'What about depth?' }],
        }}
        onTimestampChange={vi.fn()}
      />,
    );
    expect(screen.getAllByRole('heading').map((h) => h.textContent)).toEqual(['Big Questions', 'Follow-up Questions', 'Confusion / Contradiction']);
    expect(screen.getByRole('region', { name: 'Big Questions' })).toHaveStyle({ borderLeftColor: '#818cf8' });
  });

  it.each([
    ['no analysis', null, 'No question analysis yet. Run analysis to see questions here.'],
    ['only empty lists', none, 'No questions in this analysis.'],
    ['missing lists', {} as QuestionAnalysis, 'No questions in this analysis.'],
  ])('says so for %s', (_case, data, text) => {
    render(<QuestionCardsSidebar data={data} onTimestampChange={vi.fn()} />);
    expect(screen.getByText(text)).toBeInTheDocument();
  });

  it('labels the reasoning with the time and seeks there; without a time or a reasoning there is no jump', async () => {
    const onTimestampChange = vi.fn();
    render(
      <QuestionCardsSidebar
        data={{
          ...none,
          bigQuestions: [
            { id: '1', text: 'Long one', timestamp: '(1:02:03)', reasoning: 'Framed here.' },
            { id: '2', text: 'Short one', timestamp: '(5:07)', reasoning: 'Asked here.' },
            { id: '3', text: 'Untimed', timestamp: '', reasoning: 'Only hinted.' },
            { id: '4', text: 'At zero', timestamp: '0:00', reasoning: 'From the start.' },
            { id: '5', text: 'Bare', timestamp: '(2:00)' },
          ],
        }}
        onTimestampChange={onTimestampChange}
      />,
    );
    const user = userEvent.setup();
    await user.click(screen.getByRole('button', { name: '(01:02:03) Framed here.' }));
    screen.getByRole('button', { name: '(05:07) Asked here.' }).focus();
    await user.keyboard('{Enter}');
    expect(onTimestampChange.mock.calls).toEqual([[3723], [307]]);
    expect(screen.getAllByRole('button')).toHaveLength(2);
    expect(screen.getByText('Only hinted.')).toBeInTheDocument();
    expect(screen.getByText('(00:00) From the start.')).toBeInTheDocument();
    const bare = screen.getByText('Bare').closest('li')!;
    expect(within(bare).getAllByText(/./)).toHaveLength(1);
  });
});
