import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import type { BillingCycle } from '../billing/billingTypes';

export interface BillingCycleToggleProps {
  value: BillingCycle;
  onChange: (cycle: BillingCycle) => void;
  disabled?: boolean;
}

/** "Monthly" or "Yearly" (with its "2 months free"), as the pricing page and the onboarding chat's grid offer them. */
export function BillingCycleToggle({ value, onChange, disabled = false }: BillingCycleToggleProps) {
  return (
    <ToggleButtonGroup
      className="billing-cycle-toggle"
      exclusive
      value={value}
      onChange={(_, cycle: BillingCycle | null) => {
        if (cycle) onChange(cycle);
      }}
      aria-label="Billing cycle"
    >
      <ToggleButton value="monthly" disabled={disabled}>
        Monthly
      </ToggleButton>
      <ToggleButton value="yearly" disabled={disabled}>
        Yearly <span className="billing-cycle-toggle-badge">2 months free</span>
      </ToggleButton>
    </ToggleButtonGroup>
  );
}
