import ArrowDropDownIcon from '@mui/icons-material/ArrowDropDown';
import CircularProgress from '@mui/material/CircularProgress';
import { useState } from 'react';
import { METRIC_PERIODS, type MetricPeriod } from './metricPeriods';

export interface PeriodSelectorProps {
  period: MetricPeriod;
  /** While true the box ignores clicks and the menu stays hidden, so the period cannot change mid-load. */
  loading: boolean;
  onChoose(period: MetricPeriod): void;
}

/**
 * The period box and its menu. Only the box itself or a chosen label closes
 * the menu; a click elsewhere on the page leaves it open.
 */
export function PeriodSelector({ period, loading, onChoose }: PeriodSelectorProps) {
  const [open, setOpen] = useState(false);
  const menuShown = open && !loading;
  return (
    <div className="metrics-period-selector">
      <button
        type="button"
        className={loading ? 'metrics-period-selector-box is-loading' : 'metrics-period-selector-box'}
        aria-haspopup="menu"
        aria-expanded={menuShown}
        aria-busy={loading}
        aria-disabled={loading}
        aria-label={`Period: ${period.label}`}
        onClick={() => {
          if (!loading) setOpen((wasOpen) => !wasOpen);
        }}
      >
        <span>{period.label}</span>
        {loading ? (
          <CircularProgress className="metrics-period-selector-spinner" size={14} aria-label="Loading metrics" />
        ) : (
          <ArrowDropDownIcon className="metrics-period-selector-arrow" fontSize="small" aria-hidden="true" />
        )}
      </button>
      {menuShown && (
        <ul className="metrics-period-selector-menu" role="menu" aria-label="Period">
          {METRIC_PERIODS.map((option) => (
            <li key={option.label} role="none">
              <button
                type="button"
                role="menuitemradio"
                aria-checked={option.label === period.label}
                className={option.label === period.label ? 'metrics-period-selector-option active' : 'metrics-period-selector-option'}
                onClick={() => {
                  setOpen(false);
                  onChoose(option);
                }}
              >
                {option.label}
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
