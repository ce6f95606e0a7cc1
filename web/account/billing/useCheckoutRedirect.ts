import { useEffect } from 'react';
import { useSelector } from 'react-redux';
import { selectCheckoutSession } from './billingSlice';
import type { CheckoutSession } from './billingTypes';
import { leaveForProvider } from './providerAddress';

// Every checkout answer is acted on once, however many screens watch the
// slice or mount again: a refused address shows its toast a single time.
const handled = new WeakSet<CheckoutSession>();

/** Sends the window to the provider's checkout as soon as the slice holds a new checkout answer. */
export function useCheckoutRedirect(): void {
  const session = useSelector(selectCheckoutSession);
  useEffect(() => {
    if (!session || handled.has(session)) return;
    handled.add(session);
    leaveForProvider(session.url, 'Failed to create checkout session');
  }, [session]);
}
