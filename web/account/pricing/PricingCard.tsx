import Button from '@mui/material/Button';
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
}

/** One plan's card on the pricing page. */
export function PricingCard({ plan, position, cycle, buttonLabel, buttonDisabled, buttonStyle, onChoose }: PricingCardProps) {
  const unit = cycleUnit(cycle);
  const description =
    plan.name === 'Team'
      ? `${plan.description ?? ''}, $${plan.pricePerUser?.[cycle] ?? 0} per user per ${unit}`
      : plan.description;
  return (
    <article
      className={`pricing-card pricing-card--tone-${position % 3}${plan.popular ? ' popular' : ''}`}
      aria-label={plan.name}
    >
      {plan.popular ? <span className="pricing-card-badge">Most Popular</span> : null}
      <h3 className="pricing-card-name">{plan.name}</h3>
      <p className="pricing-card-price">
        <span className="pricing-card-amount">${priceFor(plan, cycle)?.amount ?? 0}</span>
        <span className="pricing-card-unit">/{unit}</span>
      </p>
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
