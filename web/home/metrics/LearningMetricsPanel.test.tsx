import { screen, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { HttpResponse, http, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { renderWithProviders } from '../../test/renderWithProviders';
import { LearningMetricsPanel } from './LearningMetricsPanel';

const { server, seen } = setUpServiceMocks();

function figures(saved: number) {
  return {
    today: { date: '2026-03-01', resourcesSaved: 1, insightsLearned: 0, efficiency: 0 },
    summary: { totalResourcesSaved: saved, totalInsightsLearned: 3, averageEfficiency: 1.25, bestEfficiency: 2 },
    trend: [
      { resourcesSaved: 1, insightsLearned: 1, efficiency: 1 },
      { resourcesSaved: 2, insightsLearned: 2, efficiency: 1.5 },
    ],
  };
}

/** Answers each duration as the test says; an answer held back until `release` is called. */
function answerMetrics(answers: Record<number, () => Response | Promise<Response>>) {
  server.use(http.get(serviceUrl('/resources/metrics'), ({ request }) => answers[Number(new URL(request.url).searchParams.get('duration'))]()));
}

function held(): { answer: () => Promise<Response>; release: (response: Response) => void } {
  let release!: (response: Response) => void;
  const answer = new Promise<Response>((resolve) => (release = resolve));
  return { answer: () => answer, release };
}

const box = () => screen.getByRole('button', { name: /^Period:/ });
const card = (label: string) => screen.getByRole('article', { name: label });

describe('LearningMetricsPanel', () => {
  it('shows the four cards in order, the efficiency unrounded, a chart on each period card', async () => {
    answerMetrics({ 7: () => HttpResponse.json(figures(9)) });
    const { container } = renderWithProviders(<LearningMetricsPanel />);
    await waitFor(() => expect(card('Saved')).toHaveTextContent('9last 7 days'));
    expect(screen.getAllByRole('article').map((a) => a.getAttribute('aria-label'))).toEqual(['Today', 'Saved', 'Learned', 'Efficiency']);
    expect(card('Today')).toHaveTextContent('1today');
    expect(card('Efficiency')).toHaveTextContent('1.25x7 days avg');
    expect(container.querySelectorAll('.sparkline')).toHaveLength(3);
  });

  it('opens the menu from the box, keeps it open on a click elsewhere and closes it on a chosen label', async () => {
    answerMetrics({ 7: () => HttpResponse.json(figures(9)), 30: () => HttpResponse.json(figures(40)) });
    const { user } = renderWithProviders(
      <>
        <LearningMetricsPanel />
        <p>elsewhere</p>
      </>,
    );
    await waitFor(() => expect(box()).not.toHaveAttribute('aria-busy', 'true'));
    await user.click(box());
    await user.click(screen.getByText('elsewhere'));
    expect(screen.getByRole('menuitemradio', { name: '7 days' })).toHaveAttribute('aria-checked', 'true');
    await user.click(screen.getByRole('menuitemradio', { name: '30 days' }));
    expect(screen.queryByRole('menu')).toBeNull();
    await waitFor(() => expect(card('Saved')).toHaveTextContent('40last 30 days'));
    expect(card('Efficiency')).toHaveTextContent('30 days avg');
  });

  it('ignores the box while its own load runs', async () => {
    const slow = held();
    answerMetrics({ 7: () => HttpResponse.json(figures(9)), 90: slow.answer });
    const { user } = renderWithProviders(<LearningMetricsPanel />);
    await waitFor(() => expect(box()).not.toHaveAttribute('aria-busy', 'true'));
    await user.click(box());
    await user.click(screen.getByRole('menuitemradio', { name: '90 days' }));
    expect(box()).toHaveAttribute('aria-busy', 'true');
    expect(screen.getByLabelText('Loading metrics')).toBeInTheDocument();
    await user.click(box());
    expect(screen.queryByRole('menu')).toBeNull();
    slow.release(HttpResponse.json(figures(90)));
    await waitFor(() => expect(card('Saved')).toHaveTextContent('90last 90 days'));
    expect(seen.filter((r) => r.url.includes('/resources/metrics'))).toHaveLength(2);
  });

  it('after a failed load keeps the figures and turns the box back to their period, without asking again', async () => {
    answerMetrics({ 7: () => HttpResponse.json(figures(9)), 60: () => HttpResponse.json({ error: 'down' }, { status: 500 }) });
    const { user, store } = renderWithProviders(<LearningMetricsPanel />);
    await waitFor(() => expect(card('Saved')).toHaveTextContent('9last 7 days'));
    await user.click(box());
    await user.click(screen.getByRole('menuitemradio', { name: '60 days' }));
    await waitFor(() => expect(box()).toHaveAccessibleName('Period: 7 days'));
    expect(box()).not.toHaveAttribute('aria-busy', 'true');
    expect(card('Saved')).toHaveTextContent('9last 7 days');
    expect(store.getState().userMetrics.error).toBe('Request failed with status code 500');
    expect(seen.map((r) => new URL(r.url).searchParams.get('duration'))).toEqual(['7', '60']);
  });
});
