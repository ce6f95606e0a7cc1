import Button from '@mui/material/Button';
import type { ReactNode } from 'react';
import { cycleUnit, priceFor, type BillingCycle, type Plan } from '../billing/billingTypes';

export interface PricingCardProps {
  plan: Plan;
  /** The card's place in the list, which picks its colours. */
  position: number;
  cycle: BillingCycle;
  buttonLabel: string;
  buttonDisabled: boolean;
  buttonStyle: 'primary' | 'secondary';
  onChoose: (plan: Plan) => void;
  /** Enlarges the card as a popular one whether or not the plan is. */
  enlarged?: boolean;
  /** What stands in the price line in place of the cycle's amount. */
  price?: ReactNode;
  /** A line under the price. */
  priceNote?: ReactNode;
  /** The text under the price in place of the pricing page's own. */
  description?: string;
}

/** The pricing page's description: the Team plan names its price per extra user. */
function pageDescription(plan: Plan, cycle: BillingCycle): string | undefined {
  if (plan.name !== 'Team') return plan.description;
  return `${plan.description ?? ''}, $${plan.pricePerUser?.[cycle] ?? 0} per user per ${cycleUnit(cycle)}`;
}

/** One plan's card, on the pricing page and in the onboarding chat's grid. */
export function PricingCard({
  plan,
  position,
  cycle,
  buttonLabel,
  buttonDisabled,
  buttonStyle,
  onChoose,
  enlarged = false,
  price,
  priceNote,
  description = pageDescription(plan, cycle),
}: PricingCardProps) {
  const unit = cycleUnit(cycle);
  return (
    <article
      className={`pricing-card pricing-card--tone-${position % 3}${plan.popular || enlarged ? ' popular' : ''}`}
      aria-label={plan.name}
    >
      {plan.popular ? <span className="pricing-card-badge">Most Popular</span> : null}
      <h3 className="pricing-card-name">{plan.name}</h3>
      <p className="pricing-card-price">
        {price ?? <span className="pricing-card-amount">${priceFor(plan, cycle)?.amount ?? 0}</span>}
        <span className="pricing-card-unit">/{unit}</span>
      </p>
      {priceNote}
      {description ? <p className="pricing-card-description">{description}</p> : null}
      <div className="pricing-card-features">
        <h4 className="pricing-card-features-header">{plan.featuresHeader || 'Features'}</h4>
        <ul>
          {(plan.features ?? []).map((feature, index) => (
            <li key={`${index}-${feature}`} className="pricing-card-feature">
              <span className="pricing-card-check" aria-hidden="true">
                ✓
              </span>
              {feature}
            </li>
          ))}
        </ul>
      </div>
      <Button
        className={`pricing-card-button pricing-card-button--${buttonStyle}`}
        variant={buttonStyle === 'primary' ? 'contained' : 'outlined'}
        disabled={buttonDisabled}
        onClick={() => onChoose(plan)}
        fullWidth
      >
        {buttonLabel}
      </Button>
    </article>
  );
}
