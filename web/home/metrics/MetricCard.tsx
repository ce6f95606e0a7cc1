import type { ReactNode } from 'react';
import { Sparkline } from './Sparkline';

export interface MetricCardProps {
  /** Names the card's look: its gradient and colours. */
  kind: 'today' | 'saved' | 'learned' | 'efficiency';
  icon: ReactNode;
  label: string;
  value: string;
  periodText: string;
  /** The card's chart; none for the day's card, and none drawn for an empty series. */
  series?: readonly number[];
  color?: string;
}

export function MetricCard({ kind, icon, label, value, periodText, series, color }: MetricCardProps) {
  return (
    <article className={`metric-card metric-card--${kind}`} aria-label={label}>
      <header className="metric-card-head">
        <span className="metric-card-icon">{icon}</span>
        <span className="metric-card-label">{label}</span>
      </header>
      <p className="metric-card-figure">
        <span className="metric-card-value">{value}</span>
        <span className="metric-card-period">{periodText}</span>
      </p>
      {series && series.length > 0 && (
        <div className="metric-card-chart">
          <Sparkline data={series} width={120} height={40} color={color} fillColor={color} strokeWidth={2.5} />
        </div>
      )}
    </article>
  );
}
