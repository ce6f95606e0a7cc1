import BoltOutlinedIcon from '@mui/icons-material/BoltOutlined';
import BookmarkBorderIcon from '@mui/icons-material/BookmarkBorder';
import CalendarTodayIcon from '@mui/icons-material/CalendarToday';
import SchoolIcon from '@mui/icons-material/School';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useHomeDispatch, useHomeSelector } from '../hooks';
import { MetricCard } from './MetricCard';
import { START_PERIOD, type MetricPeriod } from './metricPeriods';
import { getMetrics } from './metricsApi';
import { PeriodSelector } from './PeriodSelector';
import { todayUtcDate } from './todayUtcDate';
import { trendSeries } from './trendSampling';
import { selectMetricsSummary, selectMetricsTrend, selectTodayMetrics } from './userMetricsSlice';

const CARD_COLORS = { saved: '#FF6B35', learned: '#6366F1', efficiency: '#EC4899' } as const;

/** The day's saves, the period's saves, insights and efficiency, each period card with its trend. */
export function LearningMetricsPanel() {
  const dispatch = useHomeDispatch();
  const today = useHomeSelector(selectTodayMetrics);
  const summary = useHomeSelector(selectMetricsSummary);
  const trend = useHomeSelector(selectMetricsTrend);
  const [period, setPeriod] = useState<MetricPeriod>(START_PERIOD);
  // The period whose figures the store holds. After a failed load the box
  // returns to it, so the cards never name a period their figures are not of.
  const [shownPeriod, setShownPeriod] = useState<MetricPeriod>(START_PERIOD);
  const shownPeriodRef = useRef(START_PERIOD);
  // The panel opens with its first load under way.
  const [loading, setLoading] = useState(true);

  const fetchPeriod = useCallback(
    (next: MetricPeriod) =>
      dispatch(getMetrics({ duration: next.days, userLocalDate: todayUtcDate() }))
        .unwrap()
        .then(
          () => {
            shownPeriodRef.current = next;
            setShownPeriod(next);
          },
          // Nothing is shown for a failure: the figures stay as they were.
          () => setPeriod(shownPeriodRef.current),
        )
        .finally(() => setLoading(false)),
    [dispatch],
  );

  useEffect(() => {
    void fetchPeriod(START_PERIOD);
  }, [fetchPeriod]);

  const choose = (next: MetricPeriod) => {
    setPeriod(next);
    setLoading(true);
    void fetchPeriod(next);
  };

  const series = useMemo(() => trendSeries(trend, shownPeriod), [trend, shownPeriod]);
  const lastPeriod = `last ${shownPeriod.label}`;
  const periodCards = [
    { kind: 'saved', Icon: BookmarkBorderIcon, label: 'Saved', value: String(summary.totalResourcesSaved), periodText: lastPeriod, series: series.saved },
    { kind: 'learned', Icon: SchoolIcon, label: 'Learned', value: String(summary.totalInsightsLearned), periodText: lastPeriod, series: series.learned },
    {
      kind: 'efficiency',
      Icon: BoltOutlinedIcon,
      label: 'Efficiency',
      // Unrounded, as the service computed it: 1.25 reads "1.25x".
      value: `${summary.averageEfficiency}x`,
      periodText: `${shownPeriod.label} avg`,
      series: series.efficiency,
    },
  ] as const;

  return (
    <section className="learning-metrics-panel" aria-labelledby="learning-metrics-title">
      <header className="learning-metrics-panel-header home-page-section-header">
        <h2 id="learning-metrics-title" className="learning-metrics-panel-title home-page-section-title">
          🎯 Learning Metrics
        </h2>
        <PeriodSelector period={period} loading={loading} onChoose={choose} />
      </header>
      <div className="learning-metrics-panel-cards">
        <MetricCard kind="today" icon={<CalendarTodayIcon fontSize="small" />} label="Today" value={String(today.resourcesSaved)} periodText="today" />
        {periodCards.map((card) => (
          <MetricCard key={card.kind} {...card} icon={<card.Icon fontSize="small" />} color={CARD_COLORS[card.kind]} />
        ))}
      </div>
    </section>
  );
}
